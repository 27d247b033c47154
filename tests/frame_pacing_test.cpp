#include <gtest/gtest.h>

#include "platform/frame_pacing.h"

using namespace std::chrono_literals;
using platform::FramePacing;
using platform::Nanos;
using platform::Scheduler;

namespace {

constexpr Nanos kFrame = 16ms;

struct Driver {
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
    int expected;  // ms; -1: no wake
  } cases[] = {
      {"fast tick waits for a frame after the last wake", 105, -1, false, 116},
      {"fast tick due after that is woken for on time", 130, -1, false, 130},
      {"slow tick is woken for on time", 105, 108, false, 108},
      {"a waiting frame shows a frame after the last", -1, -1, true, 112},
      {"nothing to do", -1, -1, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Driver driver;
    platform::Timer& fast = driver.scheduler.add(10, false);
    platform::Timer& slow = driver.scheduler.add(1000, false);
    if (c.fastDue >= 0) {
      driver.now = std::chrono::milliseconds(c.fastDue) - 10ms;
      fast.setEnabled(true);
    }
    if (c.slowDue >= 0) {
      driver.now = std::chrono::milliseconds(c.slowDue) - 1000ms;
      slow.setEnabled(true);
    }
    driver.now = 100ms;
    driver.pacing.lastWake = 100ms;
    driver.pacing.lastFrame = 96ms;
    const auto wake = driver.pacing.nextWake(driver.scheduler, c.frameWaiting);
    if (c.expected < 0)
      EXPECT_FALSE(wake);
    else
      EXPECT_EQ(wake, std::chrono::milliseconds(c.expected));
  }
}

TEST(FramePacing, FastTimersAreDeliveredWholeInTimeOrderAtMostAFrameLate) {
  Driver driver;
  std::vector<Nanos> dues;
  platform::Timer& ten = driver.scheduler.add(10, true);
  platform::Timer& eleven = driver.scheduler.add(11, true);
  driver.scheduler.onFire([&](const platform::Timer&, Nanos due) {
    EXPECT_LE(driver.now - due, kFrame);
    if (!dues.empty()) {
      EXPECT_LE(dues.back(), due);
    }
    dues.push_back(due);
  });
  (void)ten;
  (void)eleven;
  int wakes = 0;
  while (driver.now < 1s) {
    driver.now = *driver.pacing.nextWake(driver.scheduler, false);
    ++wakes;
    for (auto* t = driver.scheduler.next(); t && Scheduler::dueOf(*t) <= driver.now; t = driver.scheduler.next())
      driver.scheduler.fire(*t, driver.now);
    driver.pacing.lastWake = driver.now;
  }
  // Every tick due by the last wake.
  EXPECT_EQ(dues.size(), std::size_t(driver.now / 10ms + driver.now / 11ms));
  EXPECT_LE(wakes, 1000 / 16 + 1);     // not one wake a tick
}
