#pragma once

#include <string_view>

#include "canvas.h"

// A tiny bitmap font, seven rows high, for the few words on the drawings.
namespace bitmaps {

struct TextStyle {
  int scaleX = 1, scaleY = 1;  // each font pixel becomes a scaleX x scaleY block
  int gap = 1;                 // font pixels between letters
  Rgb colour = colour::kBlack;
};

constexpr int kFontRows = 7;

// Width in canvas pixels; throws std::invalid_argument for a letter the font lacks.
int textWidth(std::string_view text, const TextStyle& style);
void drawText(Canvas& canvas, Point topLeft, std::string_view text, const TextStyle& style);

}  // namespace bitmaps
