/*
 * Integer-only geometry for the drawings' point lists, so the results come out the same on every
 * platform. freehand places control points along a stroke, pushes each sideways by a random amount
 * and hands them to smoothPath. smoothPath samples a Catmull-Rom span between each neighbouring
 * pair of control points, one coordinate at a time. Frame's list form scales each thousandths
 * point in turn.
 */
#include "paths.h"

namespace bitmaps {

// Digit-by-digit square root, returning the floor; n <= 0 gives 0. For n = 10, bit drops to 4,
// then r goes 0 → 4 → 3 and 3 is returned.
int integerSqrt(long long n) {
  if (n <= 0) return 0;
  long long r = 0, bit = 1LL << 62;
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    if (n >= r + bit) {
      n -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<int>(r);
}

namespace {

// roundDiv(-3, 2) gives -((3 + 1) / 2) = -2, so halves round away from zero on both sides.
long long roundDiv(long long a, long long b) {  // b > 0, halves away from zero
  return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

int catmullRom(long long p0, long long p1, long long p2, long long p3, long long s, long long n) {
  // 2 n^3 P(s/n), expanded so it stays in integers.
  const long long twice = 2 * p1 * n * n * n + (p2 - p0) * s * n * n +
                          (2 * p0 - 5 * p1 + 4 * p2 - p3) * s * s * n +
                          (3 * p1 - p0 - 3 * p2 + p3) * s * s * s;
  // At s = 0 the sum is 2 p1 n^3, so each span starts exactly on its control point p1.
  return static_cast<int>(roundDiv(twice, 2 * n * n * n));
}

}  // namespace

std::vector<Point> smoothPath(std::span<const Point> controls, int steps, bool closed) {
  std::vector<Point> out;
  const int n = static_cast<int>(controls.size());
  // Fewer than two control points are returned unchanged.
  if (n < 2) return {controls.begin(), controls.end()};
  auto at = [&](int i) {
    // Closed paths wrap indices, so with n = 5, i = -1 picks point 4; open paths clamp, repeating
    // the end points as their own neighbours.
    if (closed) return controls[static_cast<std::size_t>(((i % n) + n) % n)];
    return controls[static_cast<std::size_t>(i < 0 ? 0 : (i >= n ? n - 1 : i))];
  };
  const int spans = closed ? n : n - 1;
  for (int i = 0; i < spans; ++i) {
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // s stops before steps because each span's end is the next span's start; an open path appends
    // its last control point instead.
    for (int s = 0; s < steps; ++s)
      out.push_back({catmullRom(p0.x, p1.x, p2.x, p3.x, s, steps),
                     catmullRom(p0.y, p1.y, p2.y, p3.y, s, steps)});
  }
  if (!closed) out.push_back(controls.back());
  return out;
}

std::vector<Point> freehand(Point a, Point b, int pieces, int drift, Random& random) {
  const long long dx = b.x - a.x, dy = b.y - a.y;
  const long long length = integerSqrt(dx * dx + dy * dy);
  std::vector<Point> controls{a};
  // Only pieces - 1 interior points are added, so pieces <= 1 yields a straight pair a, b before
  // smoothing.
  for (int i = 1; i < pieces; ++i) {
    const int off = random.between(-drift, drift);
    // Sideways is the stroke direction turned a quarter.
    const long long sx = length ? -dy * off / length : 0, sy = length ? dx * off / length : 0;
    controls.push_back({static_cast<int>(a.x + dx * i / pieces + sx),
                        static_cast<int>(a.y + dy * i / pieces + sy)});
  }
  controls.push_back(b);
  return smoothPath(controls, 8, false);
}

std::vector<Point> Frame::operator()(std::initializer_list<Point> points1000) const {
  std::vector<Point> out;
  out.reserve(points1000.size());
  for (const Point p : points1000) out.push_back((*this)(p.x, p.y));
  return out;
}

}  // namespace bitmaps
