/*
 * Computes the next wake-up as the earliest of three moments: the next slow timer's due time, the
 * next fast timer's due time held back to a frame after the last wake (a second when quiet), and
 * the next frame when one waits.
 */
#include "platform/frame_pacing.h"

#include <algorithm>
#include <functional>

namespace platform {

std::optional<Nanos> FramePacing::nextWake(const Scheduler& scheduler, bool frameWaiting) const {
  const auto fast = [this](const Timer& timer) {
    return std::chrono::milliseconds(timer.interval()) < frame;
  };
  std::optional<Nanos> next;
  const auto wakeBy = [&next](Nanos at) { next = std::min(next.value_or(at), at); };
  if (const Timer* timer = scheduler.next(std::not_fn(fast))) wakeBy(Scheduler::dueOf(*timer));
  if (const Timer* timer = scheduler.next(fast))
    wakeBy(std::max(Scheduler::dueOf(*timer), lastWake + (quiet() ? kQuiet : frame)));
  if (frameWaiting) wakeBy(lastFrame + frame);
  return next;
}

}  // namespace platform
