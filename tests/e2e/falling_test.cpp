#include <algorithm>
#include <iterator>
#include <optional>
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

// A frame looked at, and where Image7 was told in it, if it could be.
struct Frame {
  Millis at;
  std::optional<QPoint> image7;
};

std::vector<Frame> sightings(const std::vector<Frame>& frames) {
  std::vector<Frame> result;
  std::copy_if(frames.begin(), frames.end(), std::back_inserter(result),
               [](const Frame& f) { return f.image7.has_value(); });
  return result;
}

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

  // Frame after frame from the first one painted until Image7 has come and
  // gone, the figure standing in front of it at the place given.
  void watchImage7(const QRect& figureAt, std::vector<Frame>& frames) {
    int missed = 0;   // frames running without Image7, once seen
    int unclean = 0;  // frames running not as expected
    std::optional<Millis> lastSeen;
    // Gone once missed a few frames running, for a while: a grab between two
    // parts of a repaint may miss it once, and the figure may hide it a moment.
    while (!lastSeen || missed < 3 || program.sinceStart() - *lastSeen < 300ms) {
      ASSERT_LT(program.sinceStart(), 40s)
          << (lastSeen ? "Image7 never left" : "Image7 never came into sight");
      pause(5ms);
      const QImage frame = grab(window);
      const Millis at = program.sinceStart();
      ASSERT_EQ(frame.size(), kClient);
      if (frames.empty() && !showsAt(frame, figure, figureAt.topLeft())) continue;  // not painted yet

      // A small part in sight may fit more than one place: not told then.
      const std::vector<QPoint> found = find(frame, image7, true, figureAt);
      frames.push_back({at, found.size() == 1 ? std::optional(found.front()) : std::nullopt});
      if (found.size() == 1) {
        missed = 0;
        lastSeen = at;
      } else if (found.empty() && lastSeen) {
        ++missed;
      }

      // The figure shows whole, in front of all. Before the next release
      // nothing else but Image7 may show: no trail left behind, no other
      // picture; by the program's clock it is earlier still.
      const bool clean = showsAt(frame, figure, figureAt.topLeft()) &&
                         (at >= kBeforeSecondRelease || onlyImage7OnItsWay(frame, figureAt));
      unclean = clean ? 0 : unclean + 1;
      ASSERT_LT(unclean, 2) << "the figure not whole in front, or more besides Image7 in sight, at "
                            << at.count() << " ms: " << keep(frame, "falling-unclean");
    }
  }
};

}  // namespace

TEST_F(FallingTest, Image7ComesInAtTheTopLeftAndCrossesDownRight) {
  std::vector<Frame> frames;
  ASSERT_NO_FATAL_FAILURE(watchImage7(kFigure, frames));
  const std::vector<Frame> seen = sightings(frames);

  ASSERT_GE(seen.size(), 3u);
  EXPECT_GE(seen.front().at, kFirstRelease) << "Image7 in sight before the 4th second";
  EXPECT_LT(seen.front().image7->x(), kClient.width() / 2) << "first seen far from the top-left corner";
  EXPECT_GT(seen.back().image7->x(), kClient.width() / 2) << "last seen far from the right edge";
  int positions = 1;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const QPoint where = *seen[i].image7;
    EXPECT_EQ(where.y(), where.x() - kAboveDiagonal) << "off the diagonal at " << seen[i].at.count() << " ms";
    if (i == 0) continue;
    const QPoint before = *seen[i - 1].image7;
    EXPECT_GE(where.x(), before.x()) << "moved back at " << seen[i].at.count() << " ms";
    if (where != before) ++positions;
  }
  EXPECT_GE(positions, 3) << "seen moving too little";
}

TEST_F(FallingTest, Image7PassesBehindTheFigure) {
  // 25 steps up, 2500 twips, put the figure across Image7's way.
  const QRect figureAt = kFigure.translated(0, -167);
  ASSERT_TRUE(activate());
  ASSERT_TRUE(press(QStringList(25, "8")));
  ASSERT_TRUE(waitUntil([&] { return find(grab(window), figure) == std::vector{figureAt.topLeft()}; }, 15s))
      << "the figure did not get into Image7's way";

  std::vector<Frame> frames;
  ASSERT_NO_FATAL_FAILURE(watchImage7(figureAt, frames));
  // Every frame showed the figure whole. Image7 was seen overlapping it, or
  // frames were taken while it passed: after it was seen short of the
  // figure and before it was seen past it.
  const auto overlaps = [&](const Frame& f) {
    return f.image7 && QRect(*f.image7, kImage7).intersects(figureAt);
  };
  const auto before = [&](const Frame& f) {
    return f.image7 && f.image7->y() + kImage7.height() <= figureAt.top();
  };
  const auto past = [&](const Frame& f) { return f.image7 && f.image7->x() > figureAt.right(); };
  const auto afterLastBefore = std::find_if(frames.rbegin(), frames.rend(), before).base();
  const auto firstPast = std::find_if(frames.begin(), frames.end(), past);
  ASSERT_TRUE(afterLastBefore != frames.begin() && firstPast != frames.end())
      << "Image7 not seen on both sides";
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), overlaps) || firstPast - afterLastBefore >= 1)
      << "no frame while Image7 was behind the figure";
}

}  // namespace e2e
