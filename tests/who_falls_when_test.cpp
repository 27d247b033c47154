#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

#include "scene_fixture.h"

using namespace std::chrono_literals;
using platform::Nanos;

namespace {

// Each falling picture, the motion timer that moves it and the moment of its
// first step: its timer's release second plus one interval.
struct Falls {
  int image, timer;
  std::chrono::milliseconds firstStep;
};

// clang-format off
constexpr std::array<Falls, 29> kWhoFallsWhen = {{
  {7,  1,  4010ms},
  {12, 10, 7010ms},
  {6,  9,  10010ms},
  {9,  3,  13010ms},
  {4,  8,  16010ms},
  {8,  5,  19010ms},
  {3,  4,  25010ms},
  {14, 4,  25010ms},
  {15, 4,  25010ms},
  {16, 4,  25010ms},
  {17, 4,  25010ms},
  {18, 4,  25010ms},
  {5,  6,  28010ms},
  {13, 7,  30010ms},
  {11, 12, 31010ms},
  {10, 2,  34011ms},
  {2,  11, 37010ms},
  {19, 14, 40010ms},
  {20, 15, 43010ms},
  {21, 16, 46010ms},
  {22, 17, 47010ms},
  {23, 18, 48010ms},
  {24, 19, 49010ms},
  {25, 20, 50010ms},
  {26, 21, 51010ms},
  {27, 22, 52010ms},
  {28, 23, 53010ms},
  {29, 24, 54010ms},
  {30, 25, 55010ms},
}};
// clang-format on

// Steps a picture has taken from its waiting place, told by its top edge.
int steps(Scene& scene, int image) {
  const platform::Picture& picture = scene.image(image);
  return static_cast<int>((picture.top() + picture.height()) / 100);
}

}  // namespace

TEST(WhoFallsWhen, EachPictureFirstMovesWithItsTimerAtItsMoment) {
  Scene scene;
  // Which timer's tick was being delivered, and when, as each picture first moved.
  struct FirstMoves : platform::Picture::Observer {
    const platform::Timer* ticking = nullptr;
    const platform::VirtualWindow* clock = nullptr;
    std::map<const platform::Picture*, std::pair<const platform::Timer*, Nanos>> first;
    void pictureMoved(const platform::Picture& picture, const platform::Rect&) override {
      first.try_emplace(&picture, ticking, clock->now());
    }
  } seen;
  seen.clock = &scene.clock;
  scene.clock.services().scheduler().onFire([&](const platform::Timer& timer, Nanos) { seen.ticking = &timer; });
  for (const Falls& row : kWhoFallsWhen) scene.image(row.image).setObserver(&seen);
  scene.advanceTo(60s);
  for (const Falls& row : kWhoFallsWhen) {
    SCOPED_TRACE(::testing::Message() << "Image" << row.image);
    const auto first = seen.first.find(&scene.image(row.image));
    ASSERT_NE(first, seen.first.end());
    EXPECT_EQ(first->second.first, &scene.timer(row.timer));
    EXPECT_EQ(first->second.second, row.firstStep);
  }
}

// However long the program stands still and whenever, the scene resumes where
// it froze: every picture has taken the steps its timer owes it by the scene's
// own clock, which stood still for the stall.
TEST(WhoFallsWhen, AStallPausesTheWholeSceneAndNothingBursts) {
  const Nanos moments[] = {4500ms, 25005ms, 33999ms, 53500ms};
  const Nanos stalls[] = {200ms, 300ms, 1050ms, 1500ms, 5s};
  for (const Nanos at : moments) {
    for (const Nanos stall : stalls) {
      SCOPED_TRACE(::testing::Message() << "stalled " << stall / 1ms << " ms at " << at / 1ms << " ms");
      Scene scene;
      platform::Scheduler& scheduler = scene.clock.services().scheduler();
      Nanos latest{0};
      std::map<const platform::Timer*, int> ticksAtStall;
      bool stalling = false;
      scheduler.onFire([&](const platform::Timer& timer, Nanos due) {
        EXPECT_LE(latest, due) << "out of time order";
        latest = due;
        if (stalling) ++ticksAtStall[&timer];
      });
      scene.advanceTo(std::chrono::duration_cast<std::chrono::milliseconds>(at));
      stalling = true;
      scene.clock.stall(stall);
      stalling = false;

      const bool paused = stall > platform::Scheduler::kStall;
      EXPECT_EQ(scheduler.paused() > 0ms, paused);
      // Paused, each timer delivers at most the tick it was waiting for.
      if (paused) {
        for (const auto& [timer, ticks] : ticksAtStall) EXPECT_EQ(ticks, 1);
      }

      const auto check = [&] {
        const Nanos sceneTime = scene.clock.now() - scheduler.paused();
        for (const Falls& row : kWhoFallsWhen) {
          const auto interval = std::chrono::milliseconds(scene.timer(row.timer).interval());
          const Nanos switchedOn = row.firstStep - interval;
          const int owed = sceneTime < switchedOn ? 0 : static_cast<int>((sceneTime - switchedOn) / interval);
          EXPECT_EQ(steps(scene, row.image), owed) << "Image" << row.image;
        }
      };
      check();
      scene.advance(std::chrono::duration_cast<std::chrono::milliseconds>(70s - at));
      check();
      EXPECT_EQ(scene.image(28).top() - scene.image(29).top(), 100 * 100);
      for (int fish : {14, 15, 16, 17, 18}) EXPECT_EQ(scene.image(fish).top(), scene.image(3).top());
    }
  }
}
