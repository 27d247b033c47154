// The shop, the toilet cabin and the tower block.
#include "drawings.h"
#include "kit.h"
#include "pixel_font.h"

namespace bitmaps {

void drawShop(Canvas& c) {
  const Frame f(c);
  const Rgb frame = colour::kLightGrey;
  const Point roofLeft = f(15, 300), foot = f(985, 995);
  c.frameRect(roofLeft, foot, 2, frame);

  // Five windows to a row, three rows, square in pixels.
  const int side = f.x(120);
  const int columnGap = (foot.x - roofLeft.x - 5 * side) / 6;
  const int rowGap = (foot.y - roofLeft.y - 3 * side) / 4;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      const Point at{roofLeft.x + columnGap + col * (side + columnGap),
                     roofLeft.y + rowGap + row * (side + rowGap)};
      c.fillRect(at, {at.x + side - 1, at.y + side - 1}, colour::kBlack);
    }

  // The sign stands on the left of the roof.
  const TextStyle letters{.scaleX = 2, .scaleY = 3, .gap = 1, .colour = colour::kRed};
  const int textWide = textWidth("SHOP", letters), textHigh = kFontRows * letters.scaleY;
  const Point signLeft{f.x(70), roofLeft.y - textHigh - 14};
  const Point signRight{signLeft.x + textWide + 13, roofLeft.y};
  c.frameRect(signLeft, signRight, 2, frame);
  drawText(c, {signLeft.x + 7, signLeft.y + 7}, "SHOP", letters);
}

void drawToilet(Canvas& c) {
  const Frame f(c);
  constexpr int kPen = 2;
  const Rgb grey = colour::kLightGrey, ink = colour::kBlack;
  // Seen from the front left: the side face and the roof recede up to the right.
  const auto top = f({{40, 110}, {690, 110}, {950, 40}, {300, 40}});
  const auto side = f({{690, 110}, {950, 40}, {950, 910}, {690, 980}});
  const auto front = f({{40, 110}, {690, 110}, {690, 980}, {40, 980}});
  for (const auto& face : {top, side, front}) fillOutlined(c, face, grey, kPen, ink);

  const TextStyle letters{.scaleX = 2, .scaleY = 3, .gap = 1, .colour = ink};
  const int left = front[0].x, right = front[1].x;
  const int wide = textWidth("Toilet", letters);
  drawText(c, {(left + right - wide) / 2 + 1, f.y(220)}, "Toilet", letters);
}

void drawTower(Canvas& c) {
  const Frame f(c);
  const Rgb grey = colour::kLightGrey;
  const Point roof = f(100, 130), foot = f(900, 1000);
  c.line(f(270, 0), {f.x(270), roof.y}, 1, grey);
  c.fillRect(roof, foot, grey);

  // Two windows to a row, four rows.
  const int side = f.x(240);
  const int columnGap = (foot.x - roof.x - 2 * side) / 3;
  const int rowGap = (foot.y - roof.y - 4 * side) / 5;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col) {
      const Point at{roof.x + columnGap + col * (side + columnGap), roof.y + rowGap + row * (side + rowGap)};
      c.fillRect(at, {at.x + side - 1, at.y + side - 1}, colour::kWhite);
      c.frameRect(at, {at.x + side - 1, at.y + side - 1}, 2, colour::kBlack);
    }
}

}  // namespace bitmaps
