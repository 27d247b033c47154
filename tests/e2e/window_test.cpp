/*
 * End-to-end tests that run the program on an X display and inspect its window from outside, as a
 * user or the window manager would. The first test starts the program itself and keeps grabbing
 * frames until 3.9 s have passed since the start, looking for a frame with the figure in place and
 * nothing else. The fixture tests use ProgramTest's program and window: xwininfo checks the
 * caption and size, XServer reads the _NET_WM_ICON property, and program.close or xdotool ends the
 * window before the exit status is checked.
 */
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <utility>

#include "frames.h"
#include "program_test.h"
#include "x_server.h"

namespace e2e {

namespace {

// Nothing falls before the 4th second; the margin covers the time a grab takes.
constexpr Millis kBeforeFirstRelease = 3900ms;

// X tools take window ids in hexadecimal; for example 4194313 gives "0x400009".
QString hex(WId window) { return "0x" + QString::number(window, 16); }

// Finds a line made only of the name, a colon and an integer, anywhere in a multi-line text, and
// returns -1 when there is none; for example "  Width: 598" with name "Width" gives 598.
int field(const QString& text, const QString& name) {
  const auto match =
      QRegularExpression("^\\s*" + name + ":\\s*(-?\\d+)$", QRegularExpression::MultilineOption).match(text);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

TEST(Window, OpensWhiteWithOnlyTheFigureInSight) {
  const QImage figure = picture("Image1", kFigure.size());
  // A busy machine may show the window too late to be sure nothing has started
  // to fall yet: then it is started again.
  for (int attempt = 1;; ++attempt) {
    Program program;
    const auto window = program.window();
    ASSERT_TRUE(window) << "no window captioned Form1 in sight; " << program.log();
    QImage frame;
    bool figureShown = false;
    for (;;) {
      frame = grab(*window);
      // The time is checked after the grab, so the last frame grabbed is the one kept for the
      // failure message, and no frame taken after 3.9 s counts as an opening frame.
      if (program.sinceStart() >= kBeforeFirstRelease) break;
      if (frame.size() == kClient && showsAt(frame, figure, kFigure.topLeft())) {
        figureShown = true;
        // The test passes on the first frame of the right size that has the figure in place and
        // for which nonWhite, given the figure's rectangle, finds nothing.
        if (nonWhite(frame, kFigure).isEmpty()) return;
      }
      pause(20ms);
    }
    // A frame with the figure in place but other pixels around it fails at once; only a run in
    // which the figure never showed in time is started again.
    ASSERT_FALSE(figureShown) << "more than the figure on white, up to 3.9 s after the start: "
                              << keep(frame, "opening-frame");
    // Attempts 1 and 2 go round again, and a third run without the figure fails.
    ASSERT_LT(attempt, 3)
        << "no frame with the figure in place within 3.9 s of the start, three runs in a row; "
        << "the last: " << keep(frame, "opening-frame");
  }
}

TEST_F(ProgramTest, HasItsCaptionClientSizeAndIcon) {
  // xwininfo -id prints a line with the window id and its quoted caption, and "Width:" and
  // "Height:" lines giving the client size in pixels.
  const Output info = run("xwininfo", {"-id", hex(window)});
  ASSERT_TRUE(info.ok()) << info.err;
  EXPECT_TRUE(info.out.contains(hex(window) + " \"Form1\"")) << info.out;
  EXPECT_EQ(field(info.out, "Width"), kClient.width()) << info.out;
  EXPECT_EQ(field(info.out, "Height"), kClient.height()) << info.out;

  // The icon file's images, each size as one of the file's images of that size.
  std::vector<QImage> images;
  QImageReader reader(":/assets/Form1.ico");
  for (int i = 0; i < reader.imageCount(); ++i)
    if (QImage image; reader.jumpToImage(i) && reader.read(&image))
      images.push_back(image.convertToFormat(QImage::Format_ARGB32));
  ASSERT_FALSE(images.empty()) << "no icon among the program's resources: " << reader.errorString();
  const std::vector<QImage> icons = XServer().icons(window);
  ASSERT_FALSE(icons.empty()) << "the window has no _NET_WM_ICON";
  // As sets, the sizes are compared without regard to order or repeats: the window must offer
  // every size in the file and no other.
  std::set<std::pair<int, int>> expectedSizes, sizes;
  for (const QImage& image : images) expectedSizes.emplace(image.width(), image.height());
  for (const QImage& icon : icons) {
    sizes.emplace(icon.width(), icon.height());
    const bool fromFile =
        std::any_of(images.begin(), images.end(), [&](const QImage& image) { return image == icon; });
    EXPECT_TRUE(fromFile) << "the window's " << icon.width() << "x" << icon.height()
                          << " icon is none of the icon file's images";
  }
  EXPECT_EQ(sizes, expectedSizes);
}

// The close goes through the window manager; the program must then end with status 0 within 10 s.
TEST_F(ProgramTest, ClosingThroughTheWindowManagerEndsItWithStatusZero) {
  ASSERT_TRUE(program.close(window));
  EXPECT_TRUE(program.exitsCleanly(10s)) << program.log();
}

// The window vanishes without a close request, and the program must notice this and end with
// status 0 within 1 s.
TEST_F(ProgramTest, WindowDestroyedByAnotherClientEndsItWithStatusZero) {
  // XDestroyWindow from outside, not a request to close.
  ASSERT_TRUE(run("xdotool", {"windowclose", QString::number(window)}).ok());
  EXPECT_TRUE(program.exitsCleanly(1s)) << program.log();
}

}  // namespace e2e
