/*
 * A table test of FramePacing::nextWake. Each case uses a Scheduler whose clock is the test's own
 * now field, and arms a 10 ms and a 1000 ms timer so that they fall due at the given times. It
 * then sets the clock and the pacing's last wake, frame and activity, and compares the wake time
 * returned, or none, with the expected one.
 */
#include <gtest/gtest.h>

#include "platform/frame_pacing.h"

using namespace std::chrono_literals;
using platform::FramePacing;
using platform::Nanos;
using platform::Scheduler;

namespace {

constexpr Nanos kFrame = 16ms;

// The clock lambda captures this, so the scheduler reads now from the Pacer it was built in.
struct Pacer {
  Nanos now{0};
  Scheduler scheduler{[this] { return now; }};
  FramePacing pacing{kFrame};
};

}  // namespace

TEST(FramePacing, WhenToWake) {
  const struct {
    const char* what;
    int fastDue, slowDue;  // ms; -1: that timer does not run
    bool frameWaiting;
    int quietFor;  // ms since something last happened
    int expected;  // ms; -1: no wake
  } cases[] = {
      {"fast tick waits for a frame after the last wake", 105, -1, false, 0, 116},
      {"fast tick due after that is woken for on time", 130, -1, false, 0, 130},
      {"slow tick is woken for on time", 105, 108, false, 0, 108},
      {"a waiting frame shows a frame after the last", -1, -1, true, 0, 112},
      {"nothing to do", -1, -1, false, 0, -1},
      {"not yet a quiet second: once a frame", 105, 1050, false, 999, 116},
      {"quiet: fast ticks wait for the slow tick", 105, 1050, false, 1000, 1050},
      {"quiet: at most a second after the last wake", 105, 1900, false, 1000, 1100},
      {"quiet: a slow tick is still on time", 105, 108, false, 5000, 108},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pacer pacer;
    platform::Timer& fast = pacer.scheduler.add(10, false);
    platform::Timer& slow = pacer.scheduler.add(1000, false);
    // The clock is set back by the interval before a timer is switched on, so its first tick comes
    // at the due time; with fastDue 105 the clock reads 95 ms when the fast timer starts.
    if (c.fastDue >= 0) {
      pacer.now = std::chrono::milliseconds(c.fastDue) - 10ms;
      fast.setEnabled(true);
    }
    if (c.slowDue >= 0) {
      pacer.now = std::chrono::milliseconds(c.slowDue) - 1000ms;
      slow.setEnabled(true);
    }
    // Every case wakes at 100 ms with the last frame at 96 ms. So the next frame slot is 112,
    // which is what a waiting frame gets, and a frame after the last wake is 116. Quiet cases wake
    // no later than 1100, a second after the last wake.
    pacer.now = 100ms;
    pacer.pacing.lastWake = 100ms;
    pacer.pacing.lastFrame = 96ms;
    pacer.pacing.lastActivity = 100ms - std::chrono::milliseconds(c.quietFor);
    const auto wake = pacer.pacing.nextWake(pacer.scheduler, c.frameWaiting);
    if (c.expected < 0)
      EXPECT_FALSE(wake);
    else
      EXPECT_EQ(wake, std::chrono::milliseconds(c.expected));
  }
}
