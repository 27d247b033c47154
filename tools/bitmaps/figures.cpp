// The stick figures. Lines are thick because the pictures are shown squashed,
// some to under half their height.
#include "drawings.h"
#include "kit.h"

namespace bitmaps {

void drawStandingFigure(Canvas& c) {
  const Frame f(c);
  // A fixed seed, so every run feeds the same sequence to freehand.
  Random random(101);
  const Rgb ink = colour::kBlack;
  constexpr int kPen = 4;
  // Every stroke draws from the one Random, so reordering or adding strokes changes the wobble of
  // all later ones. Each stroke is split into the given number of pieces and drawn with a pen of
  // radius 4.
  const auto stroke = [&](Point a, Point b, int pieces) {
    c.polyline(freehand(a, b, pieces, 4, random), kPen, ink);
  };
  // The body and leg strokes share these points, so the limbs meet the body at the same pixels.
  const Point neck = f(500, 240), hip = f(505, 600);
  stroke(f(40, 370), f(960, 370), 6);  // arms, level
  stroke(neck, hip, 5);                // body
  stroke(hip, f(60, 965), 4);          // legs
  stroke(hip, f(945, 965), 4);
  // The head radius is taken from the width alone, so the head stays a round disc of pixels even
  // on a canvas that is not square.
  c.fillDisc(f(500, 125), f.x(140), ink);
}

void drawUpsideDownFigure(Canvas& c) {
  const Frame f(c);
  // The head sits below the hip and the feet are near the top, so this figure stands on its head;
  // the last argument is the pen radius.
  drawStickFigure(c,
                  {.head = f(500, 850),
                   .headRadius = f.x(180),
                   .neck = f(500, 760),
                   .shoulder = f(500, 540),
                   .hip = f(500, 330),
                   .hands = {f(70, 720), f(930, 720)},
                   .feet = {f(90, 30), f(910, 30)}},
                  3);
}

void drawRunningFigure(Canvas& c) {
  const Frame f(c);
  // Every point passes through f, so the pose is given in thousandths of the canvas, like the
  // other figures.
  drawStickFigure(c,
                  {.head = f(600, 140),
                   .headRadius = f.x(110),
                   .neck = f(585, 260),
                   .shoulder = f(570, 330),
                   .hip = f(490, 560),
                   .hands = {f(190, 600), f(930, 280)},
                   .feet = {f(40, 960), f(975, 600)}},
                  3);
}

namespace {

// Poses are given about the figure's own box, so the five can share code.
StickFigure placed(const Frame& f, Point at, StickFigure pose) {
  // The offset is added before scaling, so both the offset and the pose are in thousandths of the
  // picture. headRadius is not touched and stays in pixels.
  const auto move = [&](Point p) { return f(at.x + p.x, at.y + p.y); };
  pose.head = move(pose.head);
  pose.neck = move(pose.neck);
  pose.shoulder = move(pose.shoulder);
  pose.hip = move(pose.hip);
  // Hands and feet are moved the same way, so every limb end shifts along with the body.
  for (Point& p : pose.hands) p = move(p);
  for (Point& p : pose.feet) p = move(p);
  return pose;
}

}  // namespace

void drawTumblingFigures(Canvas& c) {
  const Frame f(c);
  // kHead is a pixel radius used as it is, since placed leaves headRadius unscaled.
  constexpr int kPen = 2, kHead = 9;
  // Offsets and points in thousandths of the whole picture.
  const StickFigure upsideDown{.head = {0, 330},
                               .headRadius = kHead,
                               .neck = {0, 280},
                               .shoulder = {0, 220},
                               .hip = {0, 130},
                               .hands = {{-60, 300}, {60, 300}},
                               .feet = {{-45, 0}, {45, 0}}};
  // The same upside-down pose is placed twice at different offsets, which differ only in how far
  // right and down each copy sits.
  drawStickFigure(c, placed(f, {210, 30}, upsideDown), kPen);
  drawStickFigure(c, placed(f, {640, 50}, upsideDown), kPen);

  // Slanted, head at the upper end.
  drawStickFigure(c,
                  placed(f, {0, 0},
                         {.head = {80, 420},
                          .headRadius = kHead,
                          .neck = {110, 480},
                          .shoulder = {130, 520},
                          .hip = {200, 650},
                          .hands = {{70, 620}, {230, 480}},
                          .feet = {{150, 880}, {330, 740}}}),
                  kPen);

  // Lying level, head at the left, limbs up.
  drawStickFigure(c,
                  placed(f, {0, 0},
                         {.head = {640, 720},
                          .headRadius = kHead,
                          .neck = {680, 720},
                          .shoulder = {710, 720},
                          .hip = {860, 720},
                          .hands = {{680, 520}, {760, 510}},
                          .feet = {{880, 500}, {960, 530}}}),
                  kPen);

  // Upright, arms raised.
  drawStickFigure(c,
                  placed(f, {0, 0},
                         {.head = {450, 590},
                          .headRadius = kHead,
                          .neck = {450, 640},
                          .shoulder = {450, 690},
                          .hip = {450, 840},
                          .hands = {{355, 560}, {545, 560}},
                          .feet = {{405, 985}, {495, 985}}}),
                  kPen);
}

}  // namespace bitmaps
