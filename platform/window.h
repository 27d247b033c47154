#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/form_layout.h"
#include "platform/picture.h"
#include "platform/scheduler.h"

namespace platform {

// A window's controls and events, built once from its stored layout. The Qt
// window shows it on screen; the virtual window drives it from a hand-set clock.
class Window {
 public:
  Window(const FormLayout& layout, std::function<Nanos()> clock);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const WindowLayout& layout() const { return layout_; }
  Picture& image(int number) { return pictures_.at(number - 1); }
  Timer& timer(int number) { return *timers_.at(number - 1); }
  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }
  // The pictures from the bottom of the stack to the top: the control table's
  // order, so its last picture is drawn over all others.
  std::span<Picture* const> stackingOrder() const { return stacking_; }

  void onLoad(std::function<void()> handler) { load_ = std::move(handler); }
  void onKeyPress(std::function<void(std::int16_t&)> handler) { keyPress_ = std::move(handler); }

  // The load event; it is raised once in the window's life.
  void load();
  // The key character event, for one character code.
  void keyPress(std::int16_t keyAscii);

 private:
  WindowLayout layout_;
  Scheduler scheduler_;
  std::vector<Picture> pictures_;
  std::vector<Timer*> timers_;
  std::vector<Picture*> stacking_;
  std::function<void()> load_;
  std::function<void(std::int16_t&)> keyPress_;
  bool loaded_ = false;
};

}  // namespace platform
