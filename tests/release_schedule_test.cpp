/*
 * Drives Form1 on the virtual clock one second at a time and checks its release schedule. At each
 * listed second one motion timer is switched on and stays on, and timer 13 already runs from load.
 * The pictures wait just above the window until their timers move them. Switching a running timer
 * on again must not restart its interval. The elapsed-seconds count stops at the int16 maximum
 * while every timer keeps running.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "scene_fixture.h"

using namespace std::chrono_literals;

namespace {

// The second at which each motion timer is switched on.
const std::map<int, int> kReleasedAt = {
    {4, 1},   {7, 10},  {10, 9},  {13, 3},  {16, 8},  {19, 5},  {25, 4},  {28, 6},
    {30, 7},  {31, 12}, {34, 2},  {37, 11}, {40, 14}, {43, 15}, {46, 16}, {47, 17},
    {48, 18}, {49, 19}, {50, 20}, {51, 21}, {52, 22}, {53, 23}, {54, 24}, {55, 25},
};

// Timer 13 is left out because it is enabled from load; counting it would keep the set from ever
// being empty.
std::set<int> running(Scene& scene) {
  std::set<int> timers;
  for (int timer = 1; timer <= 25; ++timer)
    if (timer != 13 && scene.timer(timer).enabled()) timers.insert(timer);
  return timers;
}

}  // namespace

TEST(ReleaseSchedule, EachTickReleasesAtMostOneTimerAtItsSecond) {
  Scene scene;
  std::set<int> expected;
  EXPECT_TRUE(running(scene).empty());
  EXPECT_TRUE(scene.timer(13).enabled());
  for (int tick = 1; tick <= 60; ++tick) {
    SCOPED_TRACE(tick);
    scene.advanceTo(tick * 1000ms);
    // Seconds with no entry release nothing, so the expected set carries over unchanged.
    if (const auto released = kReleasedAt.find(tick); released != kReleasedAt.end())
      expected.insert(released->second);
    EXPECT_EQ(scene.form.ElapsedSeconds, tick);
    EXPECT_EQ(running(scene), expected);
  }
  EXPECT_EQ(expected.size(), 24u);
}

TEST(ReleaseSchedule, NothingMovesBeforeTheFourthSecond) {
  Scene scene;
  scene.advanceTo(3999ms);
  for (int number = 2; number <= 30; ++number)
    EXPECT_EQ(scene.image(number).top(), -scene.image(number).height()) << number;
  scene.advanceTo(4010ms);
  EXPECT_EQ(scene.image(7).top(), -810 + 100);
}

TEST(ReleaseSchedule, SwitchingOnAgainEverySecondAddsNoStep) {
  Scene scene;
  // Timer1 runs from 4 s; ten seconds later it has ticked exactly 1000 times,
  // though every tick of the schedule switched it on again.
  scene.advanceTo(14000ms);
  // Ten seconds of 10 ms ticks, each stepping 100 down and 100 right; restarting on every
  // switch-on would leave fewer steps.
  EXPECT_EQ(scene.image(7).top(), -810 + 1000 * 100);
  EXPECT_EQ(scene.image(7).left(), 1000 * 100);
}

TEST(ReleaseSchedule, CountStopsAtItsLargestValueAndEveryTimerRunsOn) {
  Scene scene;
  scene.advanceTo(32767s);
  EXPECT_EQ(scene.form.ElapsedSeconds, std::numeric_limits<std::int16_t>::max());
  const float before = scene.image(10).top();
  scene.advanceTo(32770s);  // the 32,768th tick and after
  EXPECT_EQ(scene.form.ElapsedSeconds, std::numeric_limits<std::int16_t>::max());
  for (int timer = 1; timer <= 25; ++timer) EXPECT_TRUE(scene.timer(timer).enabled()) << timer;
  EXPECT_GT(scene.image(10).top(), before);
}
