// The car and the disc.
#include "drawings.h"
#include "kit.h"

namespace bitmaps {

void drawCar(Canvas& c) {
  const Frame f(c);
  constexpr int kPen = 3;
  const Rgb ink = colour::kBlack;
  const auto body = f({{20, 790}, {20, 520}, {70, 460}, {240, 440}, {340, 120}, {690, 120},
                       {800, 440}, {940, 470}, {980, 560}, {980, 790}});
  closedPolyline(c, body, kPen, ink);
  // The window fills the right half of the cabin.
  closedPolyline(c, f({{530, 220}, {650, 220}, {720, 420}, {530, 420}}), kPen, ink);
  for (const int x : {240, 770}) c.fillDisc(f(x, 800), f.y(170), ink);
}

void drawDisc(Canvas& c) {
  const Point centre{(c.width() - 1) / 2, (c.height() - 1) / 2};
  const int radius = std::min(c.width(), c.height()) / 2 - 2;
  c.fillDisc(centre, radius, colour::kBlack);
  c.fillDisc(centre, radius - 3, colour::kDarkBlue);
}

}  // namespace bitmaps
