#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A small raster canvas. Every primitive works in integers so the pixels come
// out the same on every compiler and machine.
namespace bitmaps {

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colour {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkBlue{0, 64, 128};
inline constexpr Rgb kOrange{255, 128, 64};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBrown{128, 64, 0};
inline constexpr Rgb kRed{255, 0, 0};
}  // namespace colour

struct Point {
  int x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb background = colour::kWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Rgb c);  // ignores points off the canvas

  // Corners inclusive.
  void fillRect(Point a, Point b, Rgb c);
  void frameRect(Point a, Point b, int thickness, Rgb c);  // drawn inward
  void fillDisc(Point centre, int radius, Rgb c);
  void fillEllipse(Point centre, int rx, int ry, Rgb c);
  // A pen of the given radius dragged from a to b: 2 * radius + 1 pixels wide.
  void line(Point a, Point b, int radius, Rgb c);
  void polyline(std::span<const Point> points, int radius, Rgb c);
  // Even-odd fill of pixels whose centres lie inside the polygon.
  void fillPolygon(std::span<const Point> points, Rgb c);
  // Four-way fill of the region of the colour found at the seed.
  void floodFill(Point seed, Rgb c);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_, height_;
  std::vector<Rgb> pixels_;
};

}  // namespace bitmaps
