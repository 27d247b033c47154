#pragma once

#include "platform/window.h"

namespace platform {

// A window without a screen, on a clock that only moves when told to: tests
// play hours of ticks in moments, the same way every time.
class VirtualWindow {
 public:
  explicit VirtualWindow(const FormLayout& layout);

  Window& services() { return window_; }
  // Inside a tick, the time it was due: the clock stands at each tick in turn.
  Nanos now() const { return window_.scheduler().moment(); }
  // Moves the clock forward, delivering every tick that falls due on the way
  // on time.
  void advance(Nanos by);
  // The program stands still for a while, as when stopped or starved, and is
  // then woken for the tick it was waiting for.
  void stall(Nanos by);

 private:
  Nanos clock_{0};
  Window window_;
};

}  // namespace platform
