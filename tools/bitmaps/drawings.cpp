/*
 * Keeps one static table pairing each layout bitmap name with its draw function and the colours it
 * may use. Callers get it either as a whole span or through a lookup by name. The table is built
 * on first use inside table(), so its construction does not depend on the order other statics are
 * initialised in.
 */
#include "drawings.h"

#include <stdexcept>
#include <string>

namespace bitmaps {
namespace {

using namespace colour;

const std::vector<Drawing>& table() {
  static const std::vector<Drawing> drawings = {
      {"Image1", drawStandingFigure, {kWhite, kBlack}},
      {"Image2", drawCyanCreature, {kWhite, kBlack, kCyan, kGrey}},
      {"Image3", drawFish, {kWhite, kBlack, kBlue}},
      {"Image4", drawCar, {kWhite, kBlack}},
      {"Image5", drawUpsideDownFigure, {kWhite, kBlack}},
      {"Image6", drawRunningFigure, {kWhite, kBlack}},
      {"Image7", drawPalm, {kWhite, kOrange}},
      {"Image8", drawLongRock, {kWhite, kGrey}},
      {"Image9", drawRoundRock, {kWhite, kGrey}},
      {"Image10", drawTree, {kWhite, kGreen, kBrown}},
      {"Image11", drawShop, {kWhite, kBlack, kLightGrey, kRed}},
      {"Image12", drawToilet, {kWhite, kBlack, kLightGrey}},
      {"Image13", drawTower, {kWhite, kBlack, kLightGrey}},
      {"Image19", drawTumblingFigures, {kWhite, kBlack}},
      {"Image20", drawFace, {kWhite, kBlack, kOrange, kRed}},
      {"Image21", drawDisc, {kWhite, kBlack, kDarkBlue}},
  };
  return drawings;
}

}  // namespace

// The span views the function-local static vector, which lives until the program ends.
std::span<const Drawing> allDrawings() { return table(); }

const Drawing& drawingFor(std::string_view bitmap) {
  // A linear search by name where the first match wins. An unknown name throws out_of_range, with
  // the name in the message.
  for (const Drawing& d : table())
    if (d.bitmap == bitmap) return d;
  throw std::out_of_range("no drawing for bitmap " + std::string(bitmap));
}

}  // namespace bitmaps
