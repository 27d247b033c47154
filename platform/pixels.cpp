#include "platform/pixels.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// No handler resizes a picture; past this a scaled bitmap could not be held.
constexpr double kLargestSize = 32767;
}  // namespace

int PixelMapping::size(float twips, double twipsPerPixel) {
  const double pixels = std::round(twips / twipsPerPixel);
  return pixels > 0 ? static_cast<int>(std::min(pixels, kLargestSize)) : 0;
}

std::optional<PixelRect> PixelMapping::onClient(const Rect& rect, int clientWidth,
                                                int clientHeight) const {
  // Worked in double until the edge is known to lie near the client area. The
  // cheapest tests first: most pictures that move have fallen far below it.
  // NaN fails every test.
  const double y = std::floor(rect.top / twipsPerPixelY_);
  if (!(y < clientHeight)) return std::nullopt;
  const double x = std::floor(rect.left / twipsPerPixelX_);
  if (!(x < clientWidth)) return std::nullopt;
  const int w = width(rect.width);
  const int h = height(rect.height);
  if (!(x + w > 0 && y + h > 0)) return std::nullopt;
  return PixelRect{static_cast<int>(x), static_cast<int>(y), w, h};
}

}  // namespace platform
