#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace bitmaps {

// A Windows bitmap: 24 bits per pixel, uncompressed, bottom-up rows.
std::vector<std::uint8_t> encodeBmp(const Canvas& canvas);

}  // namespace bitmaps
