#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_window.h"

using namespace std::chrono_literals;
using platform::Nanos;

namespace {

// Three timers of our own, none running at start.
constexpr platform::TimerLayout kTimers[] = {{1, 10, false}, {2, 15, false}, {3, 1000, false}};
constexpr platform::FormLayout kLayout = {{"W", "W", {255, 255, 255}, 100, 100, "W"}, {}, kTimers, {}};

struct Clock {
  platform::VirtualWindow virtualWindow{kLayout};
  std::vector<std::string> log;  // "timer@ms" for every tick delivered

  Clock() {
    for (int n = 1; n <= 3; ++n)
      timer(n).onTick([this, n] {
        log.push_back(std::to_string(n) + "@" + std::to_string(virtualWindow.now() / 1ms));
      });
  }
  platform::Timer& timer(int n) { return virtualWindow.services().timer(n); }
};

}  // namespace

TEST(VirtualClock, IntervalCountsFromSwitchOnAndSwitchingOnAgainChangesNothing) {
  Clock clock;
  clock.virtualWindow.advance(3ms);
  clock.timer(1).setEnabled(true);
  clock.virtualWindow.advance(4ms);
  clock.timer(1).setEnabled(true);  // already running: keeps its rhythm
  clock.virtualWindow.advance(20ms);
  EXPECT_EQ(clock.log, (std::vector<std::string>{"1@13", "1@23"}));
  EXPECT_EQ(clock.virtualWindow.now(), 27ms);
}

TEST(VirtualClock, TicksComeOneAtATimeInTimeOrderTiesInTimerOrder) {
  Clock clock;
  clock.timer(2).setEnabled(true);
  clock.timer(1).setEnabled(true);
  clock.virtualWindow.advance(30ms);
  EXPECT_EQ(clock.log, (std::vector<std::string>{"1@10", "2@15", "1@20", "1@30", "2@30"}));
}

TEST(VirtualClock, TimerSwitchedOnInAHandlerTicksAnIntervalLater) {
  Clock clock;
  clock.timer(3).onTick([&] {
    clock.log.push_back("3@" + std::to_string(clock.virtualWindow.now() / 1ms));
    clock.timer(1).setEnabled(true);
  });
  clock.timer(3).setEnabled(true);
  clock.virtualWindow.advance(1020ms);
  EXPECT_EQ(clock.log, (std::vector<std::string>{"3@1000", "1@1010", "1@1020"}));
}

TEST(VirtualClock, StoppedTimerSendsNothing) {
  Clock clock;
  clock.timer(1).setEnabled(true);
  clock.virtualWindow.advance(25ms);
  clock.timer(1).setEnabled(false);
  clock.virtualWindow.advance(1h);
  EXPECT_EQ(clock.log, (std::vector<std::string>{"1@10", "1@20"}));
  EXPECT_FALSE(clock.timer(1).enabled());
}

// A driver woken late catches up in time order; one stalled for longer has
// the clock stand still for the lateness instead: nothing bursts, nothing skips.
TEST(Scheduler, LateWakeUpCatchesUpButAStallPausesEveryTimer) {
  const struct {
    Nanos late;
    int ticks;  // delivered at the late wake-up
    Nanos paused;
  } cases[] = {
      {0ms, 1, 0ms},
      {35ms, 4, 0ms},
      {250ms, 26, 0ms},  // at the threshold: still caught up
      {251ms, 1, 251ms},
      {1h, 1, 1h},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.late / 1ms);
    Nanos now{0};
    platform::Scheduler scheduler([&] { return now; });
    std::vector<Nanos> dues;
    scheduler.onFire([&](const platform::Timer&, Nanos due) { dues.push_back(due); });
    platform::Timer& fast = scheduler.add(10, true);
    platform::Timer& slow = scheduler.add(1000, false);
    now = 500ms;
    slow.setEnabled(true);
    now = 10ms + c.late;
    scheduler.wake(10ms, now);  // asked for the first tick
    EXPECT_EQ(dues.size(), std::size_t(c.ticks));
    EXPECT_EQ(scheduler.paused(), c.paused);
    // Every schedule moved alike: the next tick falls where it would have
    // fallen had the clock stood still.
    EXPECT_EQ(platform::Scheduler::dueOf(fast), 10ms * (c.ticks + 1) + c.paused);
    EXPECT_EQ(platform::Scheduler::dueOf(slow), 1500ms + c.paused);
  }
}

TEST(Window, LoadIsRaisedOnceAndKeysPassTheirCode) {
  platform::VirtualWindow virtualWindow(kLayout);
  platform::Window& window = virtualWindow.services();
  int loads = 0;
  std::vector<int> keys;
  window.onLoad([&] { ++loads; });
  window.onKeyPress([&](std::int16_t& code) { keys.push_back(code); });
  window.load();
  window.load();
  window.keyPress(52);
  window.keyPress(-1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(keys, (std::vector<int>{52, -1}));
}

TEST(Scheduler, TimerSwitchedOnByALateTickKeepsInStepWithIt) {
  Nanos now{0};
  platform::Scheduler scheduler([&] { return now; });
  platform::Timer& second = scheduler.add(1000, true);
  platform::Timer& fast = scheduler.add(10, false);
  second.onTick([&] { fast.setEnabled(true); });
  now = 1003ms;  // woken 3 ms late
  scheduler.deliverDue(now);
  EXPECT_EQ(platform::Scheduler::dueOf(fast), 1010ms);
  // Outside a tick, the clock is the moment.
  fast.setEnabled(false);
  fast.setEnabled(true);
  EXPECT_EQ(platform::Scheduler::dueOf(fast), 1013ms);
}
