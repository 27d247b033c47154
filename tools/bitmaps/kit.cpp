/*
 * Drawing helpers on a Canvas: closed outlines, filled shapes with a pen edge, stick figures, and
 * a spray-paint effect. fillOutlined fills the polygon before stroking its edge, so the pen lies
 * on top of the fill. spray finds each canvas pixel's chessboard distance to the nearest non-white
 * mask pixel and paints it with a chance that falls as that distance grows.
 */
#include "kit.h"

#include <algorithm>
#include <cstdlib>

namespace bitmaps {

void closedPolyline(Canvas& canvas, std::span<const Point> points, int radius, Rgb colour) {
  canvas.polyline(points, radius, colour);
  // With only two points, a closing segment would retrace the single line, so it is drawn only
  // from three points up.
  if (points.size() > 2) canvas.line(points.back(), points.front(), radius, colour);
}

void fillOutlined(Canvas& canvas, std::span<const Point> outline, Rgb fill, int penRadius, Rgb pen) {
  canvas.fillPolygon(outline, fill);
  closedPolyline(canvas, outline, penRadius, pen);
}

void drawStickFigure(Canvas& canvas, const StickFigure& f, int penRadius) {
  const Rgb ink = colour::kBlack;
  canvas.line(f.neck, f.hip, penRadius, ink);
  for (const Point hand : f.hands) canvas.line(f.shoulder, hand, penRadius, ink);
  for (const Point foot : f.feet) canvas.line(f.hip, foot, penRadius, ink);
  canvas.fillDisc(f.head, f.headRadius, ink);
}

namespace {

// Distance in whole pixels (chessboard) to the nearest masked pixel, up to `reach`.
int distanceToMask(const Canvas& mask, int x, int y, int reach) {
  for (int d = 0; d <= reach; ++d)
    for (int dy = -d; dy <= d; ++dy)
      for (int dx = -d; dx <= d; ++dx) {
        // Only the square ring at exactly distance d is tested, because the smaller rings were
        // searched on earlier passes; for d = 2 that is the 16 cells on the rim of the 5x5 block.
        if (std::max(std::abs(dx), std::abs(dy)) != d) continue;
        const int mx = x + dx, my = y + dy;
        if (mask.contains(mx, my) && !(mask.at(mx, my) == colour::kWhite)) return d;
      }
  // reach + 1 means nothing was found within reach; spray skips such pixels.
  return reach + 1;
}

}  // namespace

void spray(Canvas& canvas, const Canvas& mask, Rgb colour, Random& random) {
  // Chance in 100 of paint landing, by distance from the region.
  constexpr int kChance[] = {86, 40, 18, 7};
  constexpr int kReach = 3;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const int d = distanceToMask(mask, x, y, kReach);
      if (d > kReach) continue;
      // A random number is drawn only for pixels within reach, so the mask decides how far the
      // shared Random advances.
      if (random.between(0, 99) < kChance[d]) canvas.set(x, y, colour);
    }
}

}  // namespace bitmaps
