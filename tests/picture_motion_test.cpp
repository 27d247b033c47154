/*
 * Runs the scene clock to chosen moments and checks where pictures stand. Each motion timer moves
 * its picture by 100 per tick, straight down or down and sideways, and inView decides whether any
 * part still overlaps the client area. Other tests cover the 11 ms timer, pictures that keep
 * falling long after they leave the window, how rounding to float settles a step at large values,
 * and the order of writes within one sideways step.
 */
#include <gtest/gtest.h>

#include "scene/step.h"
#include "scene_fixture.h"

using namespace std::chrono_literals;

namespace {

// The client size in twips, the same units as the picture rectangles.
constexpr float kClientWidth = 8970, kClientHeight = 8445;

// Edges are compared strictly, so a picture whose edge only touches the window's border counts as
// out of view.
bool inView(const platform::Picture& p) {
  return p.left() < kClientWidth && p.left() + p.width() > 0 && p.top() < kClientHeight &&
         p.top() + p.height() > 0;
}

// Scene at the k-th tick of a 10 ms motion timer switched on at `second`.
void toTick(Scene& scene, int second, int k) { scene.advanceTo(second * 1000ms + k * 10ms); }

}  // namespace

TEST(PictureMotion, LiftedDiscShowsFromItsFirstStepAndFallsOut) {
  const struct {
    int tick;
    float top;
    bool shows;
  } cases[] = {{0, -495, false}, {1, -395, true}, {89, 8405, true}, {90, 8505, false}, {200, 19505, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tick);
    Scene scene;
    // Timer25 is switched on at 55 s, so tick k lands at 55 s + 10k ms.
    toTick(scene, 55, c.tick);  // Timer25 moves Image30
    EXPECT_EQ(scene.image(30).top(), c.top);
    EXPECT_EQ(scene.image(30).left(), 6960);
    EXPECT_EQ(inView(scene.image(30)), c.shows);
  }
}

TEST(PictureMotion, SidewaysMovers) {
  const struct {
    int image, second, tick;
    float left, top;
    bool shows;
  } cases[] = {
      // Image9 drifts in from beyond the right edge and down to the left.
      {9, 13, 12, 9000, 585, false},
      {9, 13, 13, 8900, 685, true},
      {9, 13, 90, 1200, 8385, true},
      {9, 13, 91, 1100, 8485, false},
      // Image7 drifts down and to the right, out through the right edge.
      {7, 4, 89, 8900, 8090, true},
      {7, 4, 90, 9000, 8190, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Image" << c.image << " tick " << c.tick);
    Scene scene;
    toTick(scene, c.second, c.tick);
    EXPECT_EQ(scene.image(c.image).left(), c.left);
    EXPECT_EQ(scene.image(c.image).top(), c.top);
    EXPECT_EQ(inView(scene.image(c.image)), c.shows);
  }
}

TEST(PictureMotion, SixFishFallAsThreePairs) {
  Scene scene;
  for (int k : {0, 1, 50, 120}) {
    SCOPED_TRACE(k);
    toTick(scene, 25, k);
    // All six fish start at -495 and move together once switched on at 25 s, so at tick 120 each
    // top is -495 + 12000 = 11505.
    for (int fish : {3, 14, 15, 16, 17, 18}) EXPECT_EQ(scene.image(fish).top(), -495 + 100 * k);
    EXPECT_EQ(scene.image(3).rect(), scene.image(16).rect());
    EXPECT_EQ(scene.image(14).rect(), scene.image(17).rect());
    EXPECT_EQ(scene.image(15).rect(), scene.image(18).rect());
  }
}

TEST(PictureMotion, Image29FollowsImage28DownOneColumnASecondLater) {
  Scene scene;
  // At 53 s + 1000 ms, Image28 has taken 100 steps while Image29 has only just been switched on
  // and has not moved.
  toTick(scene, 53, 100);  // Image29 is switched on now
  EXPECT_EQ(scene.image(28).top(), -495 + 100 * 100);
  EXPECT_EQ(scene.image(29).top(), -495);
  toTick(scene, 54, 30);
  // Both move 100 per tick from then on, so the gap of 100 steps made in the first second stays
  // fixed.
  EXPECT_EQ(scene.image(28).top() - scene.image(29).top(), 100 * 100);
  EXPECT_EQ(scene.image(28).left(), scene.image(29).left());
}

// At 1099 ms Image10 has taken 99 steps (99 * 11 = 1089 ms); at 1100 ms it takes its 100th.
TEST(PictureMotion, Image10StepsEvery11Milliseconds) {
  Scene scene;
  scene.advanceTo(34000ms + 1099ms);
  EXPECT_EQ(scene.image(10).top(), -855 + 99 * 100);
  scene.advanceTo(34000ms + 1100ms);
  EXPECT_EQ(scene.image(10).top(), -855 + 100 * 100);
}

// After an hour every picture is below the window, and one more 11 ms still moves each of them
// down.
TEST(PictureMotion, NothingStopsAPictureBelowTheWindow) {
  Scene scene;
  scene.advanceTo(3600s);
  for (int number = 2; number <= 30; ++number) {
    SCOPED_TRACE(number);
    const float before = scene.image(number).top();
    EXPECT_GT(before, kClientHeight);
    scene.advance(11ms);
    EXPECT_GT(scene.image(number).top(), before);
  }
}

TEST(PictureMotion, NarrowingDecidesTheStepAtLargeEdges) {
  const struct {
    float top, after;
  } cases[] = {
      {67108864.0f, 67108960.0f},        // a step of 96
      {2147483520.0f, 2147483648.0f},
      {2147483648.0f, 2147483648.0f},    // from 2^31 on, nothing moves
      {-2147483648.0f, -2147483520.0f},   // finer spacing toward zero
      {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    Scene scene;
    scene.image(30).setTop(c.top);
    scene.form.Timer25_Timer();
    EXPECT_EQ(scene.image(30).top(), c.after);
    // The Timer25 handler and scene::step must agree on each of these values.
    EXPECT_EQ(scene::step(c.top, 100), c.after);
  }
}

TEST(PictureMotion, SidewaysStepReadsTheLeftEdgeAfterTheTopIsWritten) {
  // Watches the order of writes to Image9 in one tick.
  struct Recorder : platform::Picture::Observer {
    std::vector<platform::Rect> seen;
    // The observer records the picture's rectangle at each notification, so the sequence shows the
    // order of the top and left writes.
    void pictureMoved(const platform::Picture& p, const platform::Rect&) override { seen.push_back(p.rect()); }
  } recorder;
  Scene scene;
  scene.image(9).setObserver(&recorder);
  scene.form.Timer3_Timer();
  ASSERT_EQ(recorder.seen.size(), 2u);
  // The lifted top of -615 moves first to -515 with the left still at 10200; only then is the left
  // read and moved to 10100.
  EXPECT_EQ(recorder.seen[0], (platform::Rect{10200, -515, 735, 615}));
  EXPECT_EQ(recorder.seen[1], (platform::Rect{10100, -515, 735, 615}));
}
