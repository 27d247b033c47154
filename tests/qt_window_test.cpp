/*
 * Runs the Qt window built from Form1's layout, with the Form1 handlers bound to its services, and
 * checks what it draws and how keys move the figure. Each test starts the window, waits until it
 * is exposed, and requires 96 dpi so that rectangles map at 15 twips a pixel. Expected pixels come
 * from the bundled bitmaps, scaled without smoothing to the drawn size and compared in RGB32.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <limits>

#include "platform/qt_window.h"
#include "scene/form1.h"
#include "scene/layout.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
// 4080, 6000, 1335 and 1215 twips, each divided by 15.
const QRect kFigure(272, 400, 89, 81);  // Image1 at 96 dpi

// Scaling with FastTransformation and converting to RGB32 makes the expected image directly
// comparable with a grabbed one.
QImage bitmap(const char* name, QSize size) {
  return QImage(QStringLiteral(":/assets/%1.bmp").arg(name))
      .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

// Both bounds are inclusive, as QRect::bottom and right are.
bool allWhite(const QImage& image, const QRect& rect) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (image.pixel(x, y) != kWhite) return false;
  return true;
}

class QtWindowTest : public ::testing::Test {
 protected:
  // The window is declared before the form, so it exists when the form takes its services.
  platform::QtWindow window{scene::layout::kForm1};
  scene::Form1 form{window.services()};

  void SetUp() override {
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The pixel rectangles in these tests hold only at 15 twips a pixel.
    ASSERT_EQ(window.logicalDpiX(), 96);
  }
  platform::Picture& image(int number) { return window.services().image(number); }
  QImage shot() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, key, modifiers);
  }
};

}  // namespace

TEST_F(QtWindowTest, OpensWhiteWithOnlyTheFigureInSight) {
  EXPECT_EQ(window.windowTitle(), "Form1");
  EXPECT_EQ(window.size(), QSize(598, 563));
  const QImage image = shot();
  ASSERT_EQ(image.size(), QSize(598, 563));
  // The rest of the window is painted white in a copy and must then be white all over, so nothing
  // else shows.
  EXPECT_EQ(image.copy(kFigure), bitmap("Image1", kFigure.size()));
  QImage rest = image;
  for (int y = kFigure.top(); y <= kFigure.bottom(); ++y)
    for (int x = kFigure.left(); x <= kFigure.right(); ++x) rest.setPixel(x, y, kWhite);
  EXPECT_TRUE(allWhite(rest, rest.rect()));
}

TEST_F(QtWindowTest, StackingOrderDecidesWhichPictureShows) {
  // The figure stands last in the control table, so it is drawn over a disc.
  image(21).move(4080, 6000);
  EXPECT_EQ(shot().copy(kFigure), bitmap("Image1", kFigure.size()));
  image(1).move(0, 0);
  // With the figure moved away, the disc at the same place shows as a 33 by 33 pixel bitmap.
  EXPECT_EQ(shot().copy(QRect(272, 400, 33, 33)), bitmap("Image21", {33, 33}));
  // Image10 stands before Image13 in the table: Image13 hides it.
  image(10).move(0, 3000);
  image(13).move(0, 3000);
  // Placed at 0, 3000 twips, Image13's 735 by 1335 twips come to 49 by 89 pixels at pixel row 200.
  EXPECT_EQ(shot().copy(QRect(0, 200, 49, 89)), bitmap("Image13", {49, 89}));
}

TEST_F(QtWindowTest, FarAwayPicturesDrawNothingAndComeBack) {
  constexpr float kMax = std::numeric_limits<float>::max();
  for (float far : {1e30f, -1e30f, kMax, -kMax, 2147483648.0f, -2147483648.0f}) {
    SCOPED_TRACE(far);
    // Far-off or extreme coordinates must leave the window all white, and moving the picture back
    // must show it again.
    image(1).move(far, far);
    EXPECT_TRUE(allWhite(shot(), QRect(0, 0, 598, 563)));
    image(1).move(4080, 6000);
    EXPECT_EQ(shot().copy(kFigure), bitmap("Image1", kFigure.size()));
  }
}

TEST_F(QtWindowTest, DigitKeysOfTheMainRowAndTheKeypadMoveTheFigure) {
  type(Qt::Key_4);
  EXPECT_EQ(image(1).left(), 3980);
  type(Qt::Key_4, Qt::KeypadModifier);
  // The 4 on the main row and on the keypad each move the figure 100 to the left.
  EXPECT_EQ(image(1).left(), 3880);
  type(Qt::Key_6);
  type(Qt::Key_8);
  type(Qt::Key_2, Qt::KeypadModifier);
  // 4 twice gives -200, 6 gives +100, and 8 then 2 cancel out, which leaves 3980, 6000; on screen
  // 3980/15 rounds down to pixel 265.
  EXPECT_EQ(image(1).rect(), (platform::Rect{3980, 6000, 1335, 1215}));
  // The window shows it where it now stands.
  EXPECT_EQ(shot().copy(QRect(265, 400, 89, 81)), bitmap("Image1", kFigure.size()));
}

TEST_F(QtWindowTest, EveryAutoRepeatMovesAgain) {
  for (int i = 0; i < 3; ++i) {
    // The first press is plain and the next two are marked as auto-repeat; all three move, so 4080
    // + 300 = 4380.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"), i > 0);
    QApplication::sendEvent(&window, &press);
  }
  EXPECT_EQ(image(1).left(), 4380);
}

TEST_F(QtWindowTest, KeysWithoutOneOfTheFourCharactersDoNothing) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Left, Qt::NoModifier},  {Qt::Key_Left, Qt::KeypadModifier},
              {Qt::Key_Dollar, Qt::ShiftModifier}, {Qt::Key_5, Qt::NoModifier},
              {Qt::Key_A, Qt::NoModifier},     {Qt::Key_Space, Qt::NoModifier},
              {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Shift, Qt::NoModifier},
              {Qt::Key_F4, Qt::NoModifier},    {Qt::Key_Tab, Qt::NoModifier}};
  // None of these keys carries one of the four characters, so the figure stays at its stored
  // rectangle after each.
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    type(k.key, k.modifiers);
    EXPECT_EQ(image(1).rect(), (platform::Rect{4080, 6000, 1335, 1215}));
  }
  // The window keeps the keyboard focus after Tab and the other keys.
  EXPECT_TRUE(window.hasFocus());
}
