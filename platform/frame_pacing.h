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
struct FramePacing {
  Nanos frame;  // the display's frame interval
  Nanos lastWake{};
  Nanos lastFrame{};

  bool frameDue(Nanos now) const { return now >= lastFrame + frame; }
  // Nothing when no timer runs and no frame waits.
  std::optional<Nanos> nextWake(const Scheduler& scheduler, bool frameWaiting) const;
};

}  // namespace platform
