// The window icon: a small white window, tilted, with a cyan title bar and a
// grey shadow behind it.
#include "drawings.h"
#include "kit.h"

namespace bitmaps {
namespace {

struct Tilted {
  Point corner;    // top left
  Point across;    // along the title bar
  Point down;      // down the left side
  int titleRows;   // title bar depth, in rows down the left side
  int shadow;      // shadow offset, right and down
};

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point part(Point v, int rows, int of) { return {v.x * rows / of, v.y * rows / of}; }

// The window alone: edges drawn one pixel wide, then the title bar and the
// pane flood-filled inside them so no fill leaks past an edge.
Canvas window(int size, const Tilted& w) {
  Canvas c(size, size, kTransparent);
  const Point topRight = plus(w.corner, w.across), bottomLeft = plus(w.corner, w.down);
  const Point bottomRight = plus(topRight, w.down);
  const std::vector<Point> edge{w.corner, topRight, bottomRight, bottomLeft};
  closedPolyline(c, edge, 0, colour::kBlack);
  const Point titleDown = part(w.down, w.titleRows, w.down.y);
  const Point titleLeft = plus(w.corner, titleDown);
  c.line(titleLeft, plus(titleLeft, w.across), 0, colour::kBlack);
  // Seeds in the middle of each part, clear of the edges.
  c.floodFill(plus(plus(w.corner, part(w.across, 1, 2)), part(titleDown, 1, 2)), colour::kCyan);
  c.floodFill(plus(plus(titleLeft, part(w.across, 1, 2)), part(w.down, 1, 2)), colour::kWhite);
  return c;
}

Canvas colourWindow(int size, const Tilted& w) {
  const Canvas front = window(size, w);
  Canvas c(size, size, kTransparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int sx = x - w.shadow, sy = y - w.shadow;
      if (!(front.at(x, y) == kTransparent)) c.set(x, y, front.at(x, y));
      else if (front.contains(sx, sy) && !(front.at(sx, sy) == kTransparent)) c.set(x, y, colour::kGrey);
    }
  return c;
}

// Two colours: the title bar goes black and the shadow becomes a dither.
Canvas monochromeWindow(int size, const Tilted& w) {
  const Canvas colourful = colourWindow(size, w);
  Canvas c(size, size, kTransparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgb p = colourful.at(x, y);
      if (p == colour::kWhite) c.set(x, y, colour::kWhite);
      else if (p == colour::kGrey) c.set(x, y, (x + y) % 2 ? colour::kBlack : kTransparent);
      else if (!(p == kTransparent)) c.set(x, y, colour::kBlack);
    }
  return c;
}

}  // namespace

std::vector<IconImage> drawIcon() {
  const Tilted large{.corner = {2, 9}, .across = {22, -6}, .down = {4, 17}, .titleRows = 5, .shadow = 3};
  const Tilted small{.corner = {1, 5}, .across = {11, -3}, .down = {2, 8}, .titleRows = 3, .shadow = 2};
  std::vector<IconImage> images;
  images.push_back({monochromeWindow(32, large), 1});
  images.push_back({colourWindow(32, large), 4});
  images.push_back({colourWindow(16, small), 4});
  return images;
}

}  // namespace bitmaps
