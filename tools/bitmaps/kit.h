#pragma once

#include <span>

#include "canvas.h"
#include "paths.h"
#include "random.h"

// Shared strokes for the drawings.
namespace bitmaps {

void closedPolyline(Canvas& canvas, std::span<const Point> points, int radius, Rgb colour);

// A filled shape with a pen drawn round its edge.
void fillOutlined(Canvas& canvas, std::span<const Point> outline, Rgb fill, int penRadius, Rgb pen);

// A stick figure: filled head, body from neck to hip, arms from the shoulder,
// legs from the hip; straight lines of one pen.
struct StickFigure {
  Point head;
  int headRadius;
  Point neck, shoulder, hip;
  Point hands[2];
  Point feet[2];
};
void drawStickFigure(Canvas& canvas, const StickFigure& figure, int penRadius);

// Paint as if with a spray can: the region (pixels of `mask` that are not
// white) gets mostly covered, leaving white specks, and the paint thins out
// over a few pixels beyond its edge.
void spray(Canvas& canvas, const Canvas& mask, Rgb colour, Random& random);

}  // namespace bitmaps
