/*
 * Checks what Form_Load leaves in a fresh Scene. Every picture but Image1 is lifted so that its
 * bottom edge lies on the window's top, while Image1 keeps its stored top of 6000. Pictures that
 * share a column and a height end up on top of one another. The handler runs once through the
 * platform, and a height of zero gives a top of +0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene_fixture.h"

TEST(FormLoad, LiftsEveryPictureButTheFigureJustAboveTheWindow) {
  Scene scene;
  for (const auto& stored : scene::layout::kPictures) {
    SCOPED_TRACE(stored.number);
    const platform::Picture& picture = scene.image(stored.number);
    EXPECT_EQ(picture.left(), stored.left);
    EXPECT_EQ(picture.width(), stored.width);
    EXPECT_EQ(picture.height(), stored.height);
    if (stored.number == 1) {
      EXPECT_EQ(picture.top(), 6000);
    } else {
      EXPECT_EQ(picture.top(), -stored.height);
      EXPECT_EQ(picture.top() + picture.height(), 0);  // bottom edge on the window's top
    }
  }
  // The lift equals each picture's height: 1425 for Image2, 3180 for Image19, and 495 for Image3
  // and Image30.
  EXPECT_EQ(scene.image(2).top(), -1425);
  EXPECT_EQ(scene.image(19).top(), -3180);
  EXPECT_EQ(scene.image(3).top(), -495);
  EXPECT_EQ(scene.image(30).top(), -495);
}

TEST(FormLoad, PicturesWithOneColumnAndHeightComeToLieOnOneAnother) {
  Scene scene;
  for (auto [a, b] : {std::pair{3, 16}, {14, 17}, {15, 18}, {28, 29}}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(scene.image(a).rect(), scene.image(b).rect());
  }
}

TEST(FormLoad, RunsBeforeAnyTickAndOnlyOnce) {
  Scene scene;
  scene.image(2).setTop(123);
  // The 123 set by hand survives a second load, so Form_Load does not run again, and
  // ElapsedSeconds still at 0 shows that no tick has run.
  scene.clock.services().load();  // the platform raises it once; a second call does nothing
  EXPECT_EQ(scene.image(2).top(), 123);
  EXPECT_EQ(scene.form.ElapsedSeconds, 0);
}

TEST(FormLoad, HeightZeroGivesTopZero) {
  Scene scene;
  scene.image(5).move(scene.image(5).left(), 777, 795, 0);
  scene.form.Form_Load();
  EXPECT_EQ(scene.image(5).top(), 0);
  // EXPECT_EQ counts -0 and +0 as equal, so signbit is needed to tell a negated zero height from a
  // plain zero.
  EXPECT_FALSE(std::signbit(scene.image(5).top()));
}
