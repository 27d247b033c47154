#pragma once

#include <optional>

#include "platform/scheduler.h"

namespace platform {

// When a real-time driver wakes, and when it shows a frame. Timers faster than
// the display's frames are woken for once a frame, every tick due by then
// delivered in time order: nothing of them could be seen in between, and waking
// more often costs the machine more than the drawing does. Slower timers are
// woken for on time. What changed is shown at most once a frame, and never more
// than a frame late.
//
// Once a full second has gone by in which nothing in sight changed, no key came
// and no timer was switched on, the fast timers are quiet: they are woken for
// at most once a second, with the slow timers' wake-ups where there are any,
// until the next such event.
struct FramePacing {
  static constexpr Nanos kQuiet = std::chrono::seconds(1);

  Nanos frame;  // the display's frame interval
  Nanos lastWake{};
  Nanos lastFrame{};
  Nanos lastActivity{};  // something in sight changed, a key came or a timer was switched on

  bool frameDue(Nanos now) const { return now >= lastFrame + frame; }
  bool quiet() const { return lastWake - lastActivity >= kQuiet; }
  // Nothing when no timer runs and no frame waits.
  std::optional<Nanos> nextWake(const Scheduler& scheduler, bool frameWaiting) const;
};

}  // namespace platform
