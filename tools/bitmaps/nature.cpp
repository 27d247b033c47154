// The palm, the two rocks and the tree.
#include "drawings.h"
#include "kit.h"

namespace bitmaps {

void drawPalm(Canvas& c) {
  const Frame f(c);
  const Rgb orange = colour::kOrange;
  const Point crown = f(500, 400);
  c.line(f(500, 985), crown, 4, orange);
  // Seven fingers fanning from the top of the stem, each ending in a round tip.
  const Point tips[] = {f(70, 450), f(110, 230), f(270, 70), f(500, 25),
                        f(730, 70), f(890, 230), f(930, 450)};
  // Each finger swells from a narrow root to a round tip.
  for (const Point tip : tips) {
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
      const Point at{crown.x + (tip.x - crown.x) * i / kSteps, crown.y + (tip.y - crown.y) * i / kSteps};
      c.fillDisc(at, 2 + 4 * i / kSteps, orange);
    }
  }
}

namespace {

// A lumpy outline: each control point pushed in or out a little, then smoothed.
std::vector<Point> lumpy(const Frame& f, std::initializer_list<Point> controls, int bump, Random& random) {
  std::vector<Point> jittered;
  for (const Point p : controls) {
    const int dx = random.between(-bump, bump);
    const int dy = random.between(-bump, bump);
    jittered.push_back(f(p.x + dx, p.y + dy));
  }
  return smoothPath(jittered, 6, true);
}

}  // namespace

void drawLongRock(Canvas& c) {
  const Frame f(c);
  Random random(808);
  const auto outline = lumpy(f,
                             {{15, 980}, {10, 820}, {60, 700}, {150, 640}, {240, 600}, {330, 530},
                              {420, 500}, {500, 420}, {580, 330}, {660, 200}, {760, 90}, {870, 60},
                              {950, 160}, {985, 380}, {985, 650}, {975, 980}, {700, 990},
                              {400, 985}},
                             15, random);
  c.fillPolygon(outline, colour::kGrey);
}

void drawRoundRock(Canvas& c) {
  const Frame f(c);
  Random random(909);
  const auto outline = lumpy(f,
                             {{40, 950}, {15, 700}, {40, 420}, {120, 200}, {250, 70}, {390, 60},
                              {500, 170}, {610, 70}, {760, 40}, {880, 140}, {950, 320},
                              {960, 430}, {760, 510}, {950, 600}, {985, 800}, {920, 975},
                              {650, 990}, {350, 985}},
                             12, random);
  c.fillPolygon(outline, colour::kGrey);
}

void drawTree(Canvas& c) {
  const Frame f(c);
  Random random(1010);
  // Shapes go on masks first; the spray then paints around them.
  Canvas trunk(c.width(), c.height());
  const auto trunkShape = smoothPath(
      f({{430, 500}, {570, 500}, {580, 800}, {650, 930}, {720, 990}, {280, 990}, {350, 930},
         {420, 800}}),
      6, true);
  trunk.fillPolygon(trunkShape, colour::kBlack);
  spray(c, trunk, colour::kBrown, random);

  Canvas crown(c.width(), c.height());
  crown.fillEllipse(f(500, 330), f.x(380), f.y(250), colour::kBlack);
  // Lobes round the rim make it ragged.
  for (int i = 0; i < 16; ++i) {
    const int x = random.between(120, 880);
    const int y = random.between(80, 560);
    const int r = random.between(70, 130);
    crown.fillDisc(f(x, y), f.x(r), colour::kBlack);
  }
  spray(c, crown, colour::kGreen, random);
}

}  // namespace bitmaps
