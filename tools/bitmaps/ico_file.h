#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"

namespace bitmaps {

// Pixels of this colour become see-through (set in the icon's AND mask).
// It is in neither palette, so it cannot be confused with a drawn colour.
inline constexpr Rgb kTransparent{1, 2, 3};

// Windows' standard sixteen colours, in palette order.
extern const std::array<Rgb, 16> kStandardPalette;

struct IconImage {
  Canvas canvas;      // every pixel a palette colour or kTransparent
  int bitsPerPixel;   // 1: black and white; 4: the standard sixteen colours
};

// An .ico file holding the images in order. Throws std::invalid_argument for a
// pixel outside the image's palette.
std::vector<std::uint8_t> encodeIco(std::span<const IconImage> images);

}  // namespace bitmaps
