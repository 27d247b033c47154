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

// How a real-time driver delivers: everything due at a late wake-up, at once.
TEST(Scheduler, LateWakeUpCatchesUpABitButSkipsALongStall) {
  struct Case {
    Nanos late;
    int ticks;
  };
  for (const Case& c : {Case{35ms, 3}, Case{1s, 100}, Case{1h, 1}}) {
    SCOPED_TRACE(c.late / 1ms);
    Nanos now{0};
    platform::Scheduler scheduler([&] { return now; });
    int ticks = 0;
    platform::Timer& timer = scheduler.add(10, true);
    timer.onTick([&] { ++ticks; });
    now = c.late;
    for (platform::Timer* t = scheduler.next(); t && platform::Scheduler::dueOf(*t) <= now;
         t = scheduler.next())
      scheduler.fire(*t, now);
    EXPECT_EQ(ticks, c.ticks);
    // The next tick is due within one interval from now: back in rhythm.
    EXPECT_GT(platform::Scheduler::dueOf(timer), now);
    EXPECT_LE(platform::Scheduler::dueOf(timer), now + 10ms);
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
  scheduler.fire(*scheduler.next(), now);
  EXPECT_EQ(platform::Scheduler::dueOf(fast), 1010ms);
  // Outside a tick, the clock is the moment.
  fast.setEnabled(false);
  fast.setEnabled(true);
  EXPECT_EQ(platform::Scheduler::dueOf(fast), 1013ms);
}
