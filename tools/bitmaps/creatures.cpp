// The cyan creature, the fish and the face.
#include "drawings.h"
#include "kit.h"

namespace bitmaps {

void drawCyanCreature(Canvas& c) {
  const Frame f(c);
  constexpr int kPen = 3;
  const Rgb ink = colour::kBlack;
  // Fins first: the body's outline then covers their roots.
  const auto leftFin = f({{360, 430}, {20, 270}, {360, 720}});
  const auto rightFin = f({{640, 430}, {980, 270}, {640, 720}});
  fillOutlined(c, leftFin, colour::kGrey, kPen, ink);
  fillOutlined(c, rightFin, colour::kGrey, kPen, ink);

  const auto body = smoothPath(
      f({{330, 40}, {640, 40}, {690, 130}, {650, 260}, {650, 520}, {650, 800}, {600, 930},
         {500, 965}, {400, 930}, {350, 800}, {350, 520}, {340, 320}, {200, 260}, {100, 180},
         {130, 80}, {220, 45}}),
      8, true);
  fillOutlined(c, body, colour::kCyan, kPen, ink);

  for (int y = 330; y <= 830; y += 100) c.fillDisc(f(545, y), 4, ink);
}

void drawFish(Canvas& c) {
  const Frame f(c);
  const Rgb blue = colour::kBlue;
  const auto body = smoothPath(f({{25, 520}, {120, 250}, {330, 80}, {560, 130}, {760, 380},
                                  {780, 560}, {580, 850}, {330, 930}, {110, 780}}),
                               8, true);
  c.fillPolygon(body, blue);
  // Tail: wide, with a notch in its back edge.
  const auto tail = f({{700, 470}, {985, 40}, {900, 500}, {985, 960}, {700, 600}});
  c.fillPolygon(tail, blue);
  c.fillDisc(f(190, 380), 6, colour::kBlack);
}

void drawFace(Canvas& c) {
  const Frame f(c);
  Random random(2020);
  const Rgb skin = colour::kOrange, ink = colour::kBlack;

  // Neck, ears, then the face narrowing into the chin.
  c.fillRect(f(390, 800), f(610, 1000), skin);
  c.fillEllipse(f(150, 520), f.x(80), f.y(90), skin);
  c.fillEllipse(f(850, 520), f.x(80), f.y(90), skin);
  const auto face = smoothPath(f({{500, 130}, {770, 200}, {840, 450}, {800, 680}, {640, 860},
                                  {500, 900}, {360, 860}, {200, 680}, {160, 450}, {230, 200}}),
                               8, true);
  c.fillPolygon(face, skin);

  // Hair: a solid mop over the top, spiky along its edges, scribbled over.
  std::vector<Point> mop;
  for (int x = 120; x <= 880; x += 40) {
    const int spike = random.between(0, 60);
    mop.push_back(f(x, 60 - spike / 2));
  }
  for (int x = 880; x >= 120; x -= 40) {
    const bool tip = (x / 40) % 2 == 0;
    const int sides = x < 240 || x > 760 ? 120 : 0;  // hair reaches down past the temples
    mop.push_back(f(x, (tip ? 330 : 230) + sides + random.between(-20, 20)));
  }
  c.fillPolygon(mop, ink);
  for (int i = 0; i < 14; ++i) {
    // One draw per statement: argument order is unspecified, the bytes must not be.
    const int x = random.between(130, 870);
    const int y = random.between(20, 200);
    const int tipX = x + random.between(-120, 120);
    const int tipY = random.between(0, 120);
    c.line(f(x, y), f(tipX, tipY), 2, ink);
  }

  // Brows raised high, eyes wide open, pupils small: startled.
  c.polyline(smoothPath(f({{250, 350}, {330, 310}, {430, 340}}), 6, false), 3, ink);
  c.polyline(smoothPath(f({{570, 340}, {670, 310}, {750, 350}}), 6, false), 3, ink);
  for (const int x : {340, 660}) {
    c.fillEllipse(f(x, 450), f.x(85), f.y(60), ink);
    c.fillEllipse(f(x, 450), f.x(85) - 4, f.y(60) - 4, colour::kWhite);
    c.fillDisc(f(x, 455), 3, ink);
  }
  c.polyline(f({{500, 500}, {470, 610}, {530, 620}}), 2, ink);
  c.fillEllipse(f(500, 750), f.x(60), f.y(60), colour::kRed);
}

}  // namespace bitmaps
