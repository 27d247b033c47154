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
  const int w = width(rect.width);
  const int h = height(rect.height);
  // Worked in double until the edge is known to lie near the client area.
  const double x = std::floor(rect.left / twipsPerPixelX_);
  const double y = std::floor(rect.top / twipsPerPixelY_);
  const bool inside = x < clientWidth && x + w > 0 && y < clientHeight && y + h > 0;
  if (!inside) return std::nullopt;  // NaN lands here too
  return PixelRect{static_cast<int>(x), static_cast<int>(y), w, h};
}

}  // namespace platform
