#include <vector>

#include "frames.h"
#include "program_test.h"

namespace e2e {

namespace {

// Image7 (570 x 810 twips) starts just above the top-left corner and moves
// 100 twips down and 100 right each time: its top stays 810 twips, 54 pixels,
// above its left edge's distance from the left.
const QSize kImage7(38, 54);
constexpr int kAboveDiagonal = 54;

// The next picture falls from the 7th second; the margin covers a grab.
constexpr Millis kBeforeSecondRelease = 6900ms;
constexpr Millis kFirstRelease = 4000ms;

struct Sighting {
  Millis at;
  QPoint where;
};

class FallingTest : public ProgramTest {
 protected:
  const QImage figure = picture("Image1", kFigure.size());
  const QImage image7 = picture("Image7", kImage7);

  // Whether all that shows besides the figure is Image7 somewhere on its way,
  // even where too little of it is in sight to tell it by itself.
  bool onlyImage7OnItsWay(const QImage& frame, const QRect& figureAt) const {
    const QRect others = nonWhite(frame, figureAt);
    if (others.isEmpty()) return true;
    for (int x = others.right() - kImage7.width() + 1; x <= others.left(); ++x) {
      const QPoint at(x, x - kAboveDiagonal);
      if (QRect(at, kImage7).contains(others) && showsAt(frame, image7, at, figureAt)) return true;
    }
    return false;
  }

  // Each sighting of Image7 until it has gone, frame after frame, the figure
  // standing in front of it at the place given.
  void watchImage7(const QRect& figureAt, std::vector<Sighting>& seen) {
    bool drawn = false;  // the first frame has been painted
    int missed = 0;      // frames running without Image7, once seen
    int unclean = 0;     // frames running with more than expected in sight
    // Until gone a few frames running: a grab between two parts of a repaint
    // may miss it once.
    while (missed < 3) {
      ASSERT_LT(program.sinceStart(), 40s)
          << (seen.empty() ? "Image7 never came into sight" : "Image7 never left");
      pause(5ms);
      const QImage frame = grab(window);
      const Millis at = program.sinceStart();
      ASSERT_EQ(frame.size(), kClient);
      drawn = drawn || showsAt(frame, figure, figureAt.topLeft());
      if (!drawn) continue;

      // A small part in sight may fit more than one place: no sighting then.
      const std::vector<QPoint> found = find(frame, image7, true, figureAt);
      if (found.empty()) {
        if (!seen.empty()) ++missed;
      } else if (found.size() == 1) {
        missed = 0;
        seen.push_back({at, found.front()});
      }

      // Before the next release nothing but the two may show: no trail left
      // behind, no other picture. By the program's clock it is earlier still.
      if (at < kBeforeSecondRelease) {
        const bool clean = showsAt(frame, figure, figureAt.topLeft()) && onlyImage7OnItsWay(frame, figureAt);
        unclean = clean ? 0 : unclean + 1;
        ASSERT_LT(unclean, 2) << "more than the figure in front and Image7 in sight at " << at.count()
                              << " ms: " << keep(frame, "falling-unclean");
      }
    }
  }
};

}  // namespace

TEST_F(FallingTest, Image7ComesInAtTheTopLeftAndCrossesDownRight) {
  std::vector<Sighting> seen;
  ASSERT_NO_FATAL_FAILURE(watchImage7(kFigure, seen));

  ASSERT_GE(seen.size(), 3u);
  EXPECT_GE(seen.front().at, kFirstRelease) << "Image7 in sight before the 4th second";
  EXPECT_LT(seen.front().where.x(), kClient.width() / 2) << "first seen far from the top-left corner";
  EXPECT_GT(seen.back().where.x(), kClient.width() / 2) << "last seen far from the right edge";
  int positions = 1;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const QPoint where = seen[i].where;
    EXPECT_EQ(where.y(), where.x() - kAboveDiagonal) << "off the diagonal at " << seen[i].at.count() << " ms";
    if (i == 0) continue;
    const QPoint before = seen[i - 1].where;
    EXPECT_GE(where.x(), before.x()) << "moved back at " << seen[i].at.count() << " ms";
    if (where != before) ++positions;
  }
  EXPECT_GE(positions, 3) << "seen moving too little";
}

TEST_F(FallingTest, Image7PassesBehindTheFigure) {
  // Fifteen steps up, 1500 twips, put the figure in Image7's way.
  const QRect figureAt = kFigure.translated(0, -100);
  ASSERT_TRUE(activate());
  ASSERT_TRUE(press(QStringList(15, "8")));
  ASSERT_TRUE(waitUntil([&] { return find(grab(window), figure) == std::vector{figureAt.topLeft()}; }, 15s))
      << "the figure did not get into Image7's way";

  std::vector<Sighting> seen;
  ASSERT_NO_FATAL_FAILURE(watchImage7(figureAt, seen));
  const bool behind = std::any_of(seen.begin(), seen.end(), [&](const Sighting& s) {
    return QRect(s.where, kImage7).intersects(figureAt);
  });
  EXPECT_TRUE(behind) << "Image7 never seen passing behind the figure";
}

}  // namespace e2e
