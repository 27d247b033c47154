#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/driver.h"
#include "platform/pixels.h"
#include "scene/form1.h"
#include "scene/layout.h"

using namespace std::chrono_literals;
using platform::Nanos;

namespace {

constexpr Nanos kFrame = 16'666'667ns;  // 60 frames a second
constexpr int kClientWidth = 598, kClientHeight = 563;  // pixels at 96 dpi

// A screen at 96 dpi and a wake-up timer, both on the test's clock.
struct Host : platform::Driver::Host {
  platform::PixelMapping pixels{96, 96};
  std::optional<Nanos> armed;
  std::vector<Nanos> frames;  // when each was shown
  const Nanos* now = nullptr;

  bool inSight(const platform::Rect& rect) const {
    return pixels.onClient(rect, kClientWidth, kClientHeight).has_value();
  }
  void wakeAt(std::optional<Nanos> at) override { armed = at; }
  bool invalidate(const platform::Rect& rect) override { return inSight(rect); }
  void present() override { frames.push_back(*now); }
};

// Form1 under the real-time driver, on a clock the test moves.
struct DrivenScene {
  Nanos now{0};
  platform::Window window{scene::layout::kForm1, [this] { return now; }};
  scene::Form1 form{window};
  Host host;
  platform::Driver driver{window, kFrame, host};
  int wakes = 0;

  DrivenScene() {
    host.now = &now;
    window.load();
    driver.start();
  }

  // The driver's wake-ups come when asked, each up to `late` later, until the
  // clock reads `until`.
  void runUntil(Nanos until, Nanos late = 0ms) {
    for (int n = 0; host.armed && *host.armed + late <= until; ++n) {
      // A little jitter, as a real timer has: 0 to `late`, the same every run.
      now = std::max(now, *host.armed + late * (n % 7) / 6);
      driver.wake();
      ++wakes;
    }
    now = until;
  }

  bool fallingPictureInSight() {
    for (int number = 2; number <= 30; ++number)
      if (host.inSight(window.image(number).rect())) return true;
    return false;
  }
  // Whether every tick due by that moment has been delivered.
  bool nothingDueBy(Nanos moment) const {
    const platform::Timer* next = window.scheduler().next();
    return !next || platform::Scheduler::dueOf(*next) > moment;
  }
};

}  // namespace

TEST(Driver, DeliversEveryTickInOrderAtMostAFrameLateThenSleeps) {
  DrivenScene scene;
  std::map<const platform::Timer*, Nanos> lastDue;
  Nanos latest{0}, worstInSight{0};
  long ticks = 0;
  scene.window.scheduler().onFire([&](const platform::Timer& timer, Nanos due) {
    ++ticks;
    EXPECT_LE(latest, due) << "out of time order";
    latest = due;
    // None skipped: each tick one interval after the timer's last.
    if (const auto last = lastDue.find(&timer); last != lastDue.end()) {
      EXPECT_EQ(due - last->second, std::chrono::milliseconds(timer.interval()));
    }
    lastDue[&timer] = due;
    if (scene.fallingPictureInSight()) worstInSight = std::max(worstInSight, scene.now - due);
  });

  scene.runUntil(60s, 1ms);
  EXPECT_TRUE(scene.nothingDueBy(scene.driver.deliveredUpTo()));
  EXPECT_GT(ticks, 0);
  EXPECT_LE(worstInSight, kFrame + 2ms);
  // Shown at most once a frame.
  for (std::size_t i = 1; i < scene.host.frames.size(); ++i)
    EXPECT_GE(scene.host.frames[i] - scene.host.frames[i - 1], kFrame);

  // The last picture left the window before 57 s: nothing in sight changes.
  const int wakesBefore = scene.wakes;
  const std::size_t framesBefore = scene.host.frames.size();
  scene.runUntil(120s + 500ms, 1ms);
  EXPECT_LE(scene.wakes - wakesBefore, 61);
  EXPECT_EQ(scene.host.frames.size(), framesBefore);
  // Asleep, the schedule still ticks on time: the count and its timer agree.
  EXPECT_EQ(scene.form.ElapsedSeconds, 120);
}

TEST(Driver, AKeyAfterAQuietSecondComesAfterEveryTickDueBeforeIt) {
  DrivenScene scene;
  scene.runUntil(100s + 505ms);  // asleep since about 57 s
  ASSERT_FALSE(scene.nothingDueBy(scene.now)) << "the fast timers should be asleep";
  std::vector<bool> overdueAtKey;
  scene.window.onKeyPress([&](std::int16_t& keyAscii) {
    overdueAtKey.push_back(!scene.nothingDueBy(scene.now));
    scene.form.Form_KeyPress(keyAscii);
  });
  const std::size_t framesBefore = scene.host.frames.size();
  scene.driver.keyPress('6');
  EXPECT_EQ(overdueAtKey, std::vector<bool>{false});
  EXPECT_EQ(scene.window.image(1).left(), 4180);
  // Awake again: the figure is shown within a frame.
  scene.runUntil(scene.now + kFrame);
  EXPECT_EQ(scene.host.frames.size(), framesBefore + 1);
}

TEST(Driver, AWakeUpFarLaterThanAskedPausesTheScene) {
  DrivenScene scene;
  scene.runUntil(53s + 500ms);
  std::vector<Nanos> dues;
  scene.window.scheduler().onFire([&](const platform::Timer&, Nanos due) { dues.push_back(due); });
  ASSERT_TRUE(scene.host.armed);
  const Nanos asked = *scene.host.armed;
  scene.now = asked + 1500ms;  // the program was stopped meanwhile
  scene.driver.wake();
  EXPECT_EQ(scene.window.scheduler().paused(), 1500ms);
  // Only what was due by the moment it asked for, the schedule moved on by the stall.
  ASSERT_FALSE(dues.empty());
  for (Nanos due : dues) EXPECT_LE(due, asked + 1500ms);
  scene.runUntil(70s);
  EXPECT_EQ(scene.window.image(28).top() - scene.window.image(29).top(), 100 * 100);
}
