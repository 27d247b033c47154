#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "canvas.h"

namespace bitmaps {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t u16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// --- The BMP writer ---------------------------------------------------------

struct BmpCase {
  int width, height;
  Point marked;  // painted red; everything else white
};

class BmpEncoding : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpEncoding, RowsRunBottomUpPaddedToFourBytes) {
  const BmpCase c = GetParam();
  Canvas canvas(c.width, c.height);
  canvas.set(c.marked.x, c.marked.y, colour::kRed);
  const Bytes file = encodeBmp(canvas);

  const std::size_t stride = (static_cast<std::size_t>(c.width) * 3 + 3) / 4 * 4;
  ASSERT_EQ(file.size(), 54 + stride * static_cast<std::size_t>(c.height));
  EXPECT_EQ(u32(file, 2), file.size());
  EXPECT_EQ(u32(file, 34), stride * static_cast<std::size_t>(c.height));
  for (int y = 0; y < c.height; ++y) {
    const std::size_t row = 54 + stride * static_cast<std::size_t>(c.height - 1 - y);
    for (int x = 0; x < c.width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      const bool red = Point{x, y} == c.marked;
      EXPECT_EQ(file[at], red ? 0 : 255) << "blue of " << x << "," << y;
      EXPECT_EQ(file[at + 1], red ? 0 : 255) << "green of " << x << "," << y;
      EXPECT_EQ(file[at + 2], 255) << "red of " << x << "," << y;
    }
    for (std::size_t pad = 3 * static_cast<std::size_t>(c.width); pad < stride; ++pad)
      EXPECT_EQ(file[row + pad], 0) << "padding of row " << y;
  }
}

// Widths 1 to 5 give every amount of row padding.
INSTANTIATE_TEST_SUITE_P(Sizes, BmpEncoding,
                         testing::Values(BmpCase{1, 1, {0, 0}}, BmpCase{2, 3, {1, 0}}, BmpCase{3, 2, {0, 1}},
                                         BmpCase{4, 2, {3, 0}}, BmpCase{5, 3, {2, 2}}),
                         [](const testing::TestParamInfo<BmpCase>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// --- Polygon fill: what the shapes' edges rest on --------------------------

struct PolygonCase {
  std::vector<Point> corners;
  int pixels;  // expected count of filled pixels
  const char* name;
};

class PolygonFill : public testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonFill, CoversPixelsWhoseCentresAreInside) {
  Canvas canvas(20, 20);
  canvas.fillPolygon(GetParam().corners, colour::kBlack);
  int filled = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) filled += canvas.at(x, y) == colour::kBlack;
  EXPECT_EQ(filled, GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonFill,
    testing::Values(PolygonCase{{{2, 3}, {7, 3}, {7, 5}, {2, 5}}, 10, "BoxClockwise"},
                    PolygonCase{{{2, 5}, {7, 5}, {7, 3}, {2, 3}}, 10, "BoxAnticlockwise"},
                    PolygonCase{{{0, 0}, {10, 0}, {0, 10}}, 45, "RightTriangle"},
                    PolygonCase{{{-5, -5}, {30, -5}, {30, 30}, {-5, 30}}, 400, "BeyondTheCanvas"},
                    PolygonCase{{{4, 4}, {4, 4}, {4, 4}}, 0, "Point"}),
    [](const testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bitmaps
