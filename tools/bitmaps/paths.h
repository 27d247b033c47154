#pragma once

#include <span>
#include <vector>

#include "canvas.h"
#include "random.h"

// Point lists for the drawings: smooth curves through control points,
// hand-drawn wobble, and placement in fractions of the canvas.
namespace bitmaps {

int integerSqrt(long long n);

// Catmull-Rom curve through every control point, `steps` points per span.
std::vector<Point> smoothPath(std::span<const Point> controls, int steps, bool closed);

// A freehand stroke from a to b: the midpoints drift sideways by up to
// `drift` pixels, smoothed so the wobble is gentle.
std::vector<Point> freehand(Point a, Point b, int pieces, int drift, Random& random);

// Points given in thousandths of the canvas width and height, so a drawing
// follows whatever size the layout asks for.
class Frame {
 public:
  explicit Frame(const Canvas& canvas) : width_(canvas.width()), height_(canvas.height()) {}
  int x(int thousandths) const { return scale(thousandths, width_); }
  int y(int thousandths) const { return scale(thousandths, height_); }
  Point operator()(int x1000, int y1000) const { return {x(x1000), y(y1000)}; }
  std::vector<Point> operator()(std::initializer_list<Point> points1000) const;

 private:
  static int scale(int thousandths, int size) { return (thousandths * (size - 1) + 500) / 1000; }
  int width_, height_;
};

}  // namespace bitmaps
