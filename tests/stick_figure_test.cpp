/*
 * Checks how key presses move image 1. The characters '4', '6', '8' and '2' step it 100 units
 * left, right, up and down from 4080, 6000, and its size stays 1335 by 1215. No other int16 code
 * may move it, whether the code arrives through the window's keyPress or straight through
 * Form_KeyPress.
 */
#include <gtest/gtest.h>

#include <limits>

#include "scene_fixture.h"

namespace {

void press(Scene& scene, char key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    std::int16_t code = key;
    scene.clock.services().keyPress(code);
  }
}

}  // namespace

TEST(StickFigure, KeyMap) {
  const struct {
    char key;
    float left, top;
  } cases[] = {{'4', 3980, 6000}, {'6', 4180, 6000}, {'8', 4080, 5900}, {'2', 4080, 6100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Scene scene;
    press(scene, c.key);
    EXPECT_EQ(scene.image(1).rect(), (platform::Rect{c.left, c.top, 1335, 1215}));
  }
}

TEST(StickFigure, OnlyTheFourCharactersMoveIt) {
  Scene scene;
  const platform::Rect start = scene.image(1).rect();
  int moves = 0;
  // The counter is an int so that it can step past the int16 maximum and the loop can end.
  for (int code = std::numeric_limits<std::int16_t>::min(); code <= std::numeric_limits<std::int16_t>::max(); ++code) {
    std::int16_t keyAscii = static_cast<std::int16_t>(code);
    scene.form.Form_KeyPress(keyAscii);
    EXPECT_EQ(keyAscii, code);  // the code stays as delivered
    if (scene.image(1).rect() != start) {
      ++moves;
      EXPECT_TRUE(code == '4' || code == '6' || code == '8' || code == '2') << code;
      // Putting it back means every code is judged from the same starting rectangle.
      scene.image(1).move(start.left, start.top);
    }
  }
  EXPECT_EQ(moves, 4);
}

TEST(StickFigure, OppositeKeysBringItBack) {
  Scene scene;
  press(scene, '4');
  press(scene, '6');
  EXPECT_EQ(scene.image(1).left(), 4080);
  press(scene, '2', 25);
  // Twenty-five steps of 100 from 6000 reach 8500.
  EXPECT_EQ(scene.image(1).top(), 8445 + 55);  // wholly out of sight below
  press(scene, '8', 25);
  EXPECT_EQ(scene.image(1).top(), 6000);
  press(scene, '4', 41);
  // Forty-one steps left from 4080 give -20, just past the left edge.
  EXPECT_EQ(scene.image(1).left(), -20);
  EXPECT_EQ(scene.image(1).width(), 1335);
  EXPECT_EQ(scene.image(1).height(), 1215);
}

TEST(StickFigure, FarOutsideTheWindowItStillMovesBack) {
  Scene scene;
  scene.image(1).move(-1e8f, 1e8f);  // a million presses away
  press(scene, '6');
  press(scene, '8');
  EXPECT_GT(scene.image(1).left(), -1e8f);
  EXPECT_LT(scene.image(1).top(), 1e8f);
  EXPECT_EQ(scene.image(1).width(), 1335);
}
