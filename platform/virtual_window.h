#pragma once

#include "platform/window.h"

namespace platform {

// A window without a screen, on a clock that only moves when told to: tests
// play hours of ticks in moments, the same way every time.
class VirtualWindow {
 public:
  explicit VirtualWindow(const FormLayout& layout);

  Window& services() { return window_; }
  Nanos now() const { return now_; }
  // Moves the clock forward, delivering every tick that falls due on the way
  // one at a time in time order, the clock standing at each tick's due time.
  void advance(Nanos by);

 private:
  Nanos now_{0};
  Window window_;
};

}  // namespace platform
