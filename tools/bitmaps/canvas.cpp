/*
 * Implements the Canvas primitives over a row-major pixel vector indexed as y * width + x.
 * fillRect clips its bounds to the canvas directly, while discs, ellipses and lines stamp through
 * set, which drops off-canvas points. frameRect is four fillRect bands, and line stamps fillDisc
 * at each step. fillPolygon scans every row using doubled coordinates so all arithmetic stays
 * integral, and floodFill uses an explicit stack instead of recursion.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace bitmaps {

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
  // The product is formed in size_t, not int.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
}

void Canvas::set(int x, int y, Rgb c) {
  if (contains(x, y)) pixels_[index(x, y)] = c;
}

void Canvas::fillRect(Point a, Point b, Rgb c) {
  // Corners may come in either order; min/max sorts them and then clamps to the canvas. A
  // rectangle wholly off the canvas leaves x0 > x1 or y0 > y1 and draws nothing.
  const int x0 = std::max(std::min(a.x, b.x), 0), x1 = std::min(std::max(a.x, b.x), width_ - 1);
  const int y0 = std::max(std::min(a.y, b.y), 0), y1 = std::min(std::max(a.y, b.y), height_ - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) pixels_[index(x, y)] = c;
}

void Canvas::frameRect(Point a, Point b, int thickness, Rgb c) {
  const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  // Each band is thickness pixels deep: with thickness 2 and y0 = 10, the top band covers rows 10
  // and 11.
  const int t = thickness - 1;
  fillRect({x0, y0}, {x1, y0 + t}, c);
  fillRect({x0, y1 - t}, {x1, y1}, c);
  fillRect({x0, y0}, {x0 + t, y1}, c);
  fillRect({x1 - t, y0}, {x1, y1}, c);
}

void Canvas::fillDisc(Point centre, int radius, Rgb c) {
  // r * r + r rounds the rim out a little so small pens look round, not square.
  const int limit = radius * radius + radius;
  // With radius 2 the limit is 6, so (2, 1) at distance squared 5 is kept while the corner (2, 2)
  // at 8 is dropped.
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= limit) set(centre.x + dx, centre.y + dy, c);
}

void Canvas::fillEllipse(Point centre, int rx, int ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  // Same rounding as the disc, scaled: (dx/rx)^2 + (dy/ry)^2 <= 1 + 1/r.
  const long long a = rx, b = ry;
  // The products are formed in long long because a*a*b*b grows as the fourth power of the radii.
  const long long limit = a * a * b * b + a * b * std::min(a, b);
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if (dx * dx * b * b + dy * dy * a * a <= limit) set(centre.x + dx, centre.y + dy, c);
}

void Canvas::line(Point a, Point b, int radius, Rgb c) {
  // Bresenham, stamping the pen at every step.
  int x = a.x, y = a.y;
  // dy is kept negative, as this error-term form of Bresenham expects; err then steers which axis
  // steps next.
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    // Radius 0 sets a single pixel, giving a one-pixel-wide line.
    if (radius == 0) set(x, y, c);
    else fillDisc({x, y}, radius, c);
    if (x == b.x && y == b.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void Canvas::polyline(std::span<const Point> points, int radius, Rgb c) {
  // A single point still leaves a dot; an empty span draws nothing.
  if (points.size() == 1) fillDisc(points[0], radius, c);
  for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i], radius, c);
}

namespace {
long long ceilDiv(long long a, long long b) {  // b > 0
  // Rounds toward positive infinity for negative a too: ceilDiv(-3, 2) = -(3 / 2) = -1, the
  // ceiling of -1.5.
  return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}
}  // namespace

void Canvas::fillPolygon(std::span<const Point> points, Rgb c) {
  const std::size_t n = points.size();
  if (n < 3) return;
  std::vector<long long> crossings;
  for (int y = 0; y < height_; ++y) {
    // Sample each row at its pixel centres; doubled y keeps the half integral.
    const long long sy = 2LL * y + 1;
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const Point p = points[i], q = points[(i + 1) % n];
      const long long py = 2LL * p.y, qy = 2LL * q.y;
      // sy is odd while doubled vertex coordinates are even, so no vertex lies exactly on a sample
      // row. Each edge therefore either clearly spans the row or is skipped, and horizontal edges
      // are always skipped.
      if ((py <= sy) == (qy <= sy)) continue;
      // The edge crosses the row at x = num / den; the first pixel whose
      // centre is at or right of it is ceil(x - 1/2).
      long long num = p.x * (qy - py) + (sy - py) * (q.x - p.x);
      long long den = qy - py;
      if (den < 0) { num = -num; den = -den; }
      // This is ceil(num/den - 1/2) written as ceil((2num - den) / 2den). Example: for the edge
      // (0,0) to (10,10) at y = 2, sy = 5, num = 50 and den = 20, so x = 2.5. Then ceilDiv(80, 40)
      // = 2, the pixel whose centre 2.5 sits on the crossing.
      crossings.push_back(ceilDiv(2 * num - den, 2 * den));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up into half-open spans [from, to) clamped to the canvas, which gives
    // the even-odd rule. An odd leftover crossing is ignored.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const long long from = std::max<long long>(crossings[i], 0);
      const long long to = std::min<long long>(crossings[i + 1], width_);
      for (long long x = from; x < to; ++x) pixels_[index(static_cast<int>(x), y)] = c;
    }
  }
}

void Canvas::floodFill(Point seed, Rgb c) {
  if (!contains(seed.x, seed.y)) return;
  const Rgb target = at(seed.x, seed.y);
  // Without this check, recoloured pixels would still match target and the fill would push
  // neighbours forever.
  if (target == c) return;
  std::vector<Point> stack{seed};
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    // Points are tested when popped, not when pushed, so duplicate and off-canvas neighbours are
    // just skipped. A pixel is recoloured only once, because afterwards it no longer matches
    // target.
    if (!contains(p.x, p.y) || !(at(p.x, p.y) == target)) continue;
    pixels_[index(p.x, p.y)] = c;
    stack.push_back({p.x + 1, p.y});
    stack.push_back({p.x - 1, p.y});
    stack.push_back({p.x, p.y + 1});
    stack.push_back({p.x, p.y - 1});
  }
}

}  // namespace bitmaps
