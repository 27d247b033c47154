#pragma once

#include <optional>

#include "platform/picture.h"

namespace platform {

struct PixelRect {
  int x, y, width, height;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Maps twips to device pixels at the screen's logical resolution (15 twips a
// pixel at 96 dpi). An edge maps to the pixel it falls in and a size maps on
// its own, so a picture keeps its pixel size wherever it moves.
class PixelMapping {
 public:
  PixelMapping(double dpiX, double dpiY) : twipsPerPixelX_(1440 / dpiX), twipsPerPixelY_(1440 / dpiY) {}

  int width(float twips) const { return size(twips, twipsPerPixelX_); }
  int height(float twips) const { return size(twips, twipsPerPixelY_); }

  // Where the picture lands on a client area of the given pixel size; nothing
  // when no part of it lies there. Any edge value is safe, however far out.
  std::optional<PixelRect> onClient(const Rect& rect, int clientWidth, int clientHeight) const;

 private:
  static int size(float twips, double twipsPerPixel);

  double twipsPerPixelX_;
  double twipsPerPixelY_;
};

}  // namespace platform
