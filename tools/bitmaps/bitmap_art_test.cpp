/*
 * Tests the asset tool. BMP rows must be written bottom-up and padded, and polygons must fill
 * pixels by their centres. The bitmaps and the icon committed under ASSETS_DIR must match byte for
 * byte what the drawing code makes now and must carry the expected headers and palettes. Qt must
 * be able to read every icon image. A mismatch message names the command that regenerates the
 * files.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "artwork.h"
#include "bmp_file.h"
#include "canvas.h"
#include "drawings.h"
#include "ico_file.h"
#include "scene/layout.h"

namespace scene::layout {
// Failure messages name the bitmap instead of dumping its bytes.
void PrintTo(const Bitmap& bitmap, std::ostream* out) { *out << bitmap.name; }
}  // namespace scene::layout

namespace bitmaps {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path kAssets = ASSETS_DIR;
const std::string kRefresh = "; run `draw-bitmaps " + kAssets.string() + "` to refresh the committed file";

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// These read little-endian fields; at() throws on a short file instead of reading past its end.
std::uint32_t u16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }
// The bits are taken as signed because a BMP height may be negative for top-down rows.
std::int32_t i32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

// Where the first byte differs, so a failure says more than "not equal".
std::string firstDifference(const Bytes& a, const Bytes& b) {
  // The four-iterator form stops at the shorter end. If one file is a prefix of the other, the
  // byte reported is the shorter file's length.
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ia == a.end() && ib == b.end()) return "none";
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
         std::to_string(ia - a.begin());
}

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

  // Rows are padded to four bytes. For example, width 5 gives 15 bytes of pixels, rounded up to a
  // stride of 16.
  const std::size_t stride = (static_cast<std::size_t>(c.width) * 3 + 3) / 4 * 4;
  // 54 is the 14-byte file header plus the 40-byte BITMAPINFOHEADER.
  ASSERT_EQ(file.size(), 54 + stride * static_cast<std::size_t>(c.height));
  EXPECT_EQ(u32(file, 2), file.size());
  EXPECT_EQ(u32(file, 34), stride * static_cast<std::size_t>(c.height));
  for (int y = 0; y < c.height; ++y) {
    // Bottom-up storage puts canvas row y at file row height-1-y, so the top row comes last.
    const std::size_t row = 54 + stride * static_cast<std::size_t>(c.height - 1 - y);
    for (int x = 0; x < c.width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      const bool red = Point{x, y} == c.marked;
      // Pixels are stored blue, green, red. Red (255,0,0) becomes 0, 0, 255 and white is 255 three
      // times.
      EXPECT_EQ(file[at], red ? 0 : 255) << "blue of " << x << "," << y;
      EXPECT_EQ(file[at + 1], red ? 0 : 255) << "green of " << x << "," << y;
      EXPECT_EQ(file[at + 2], 255) << "red of " << x << "," << y;
    }
    // Each padding byte after the pixels of a row must be zero.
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

// Box corners 2..7 by 3..5 give centres x+0.5 inside for x = 2..6 and y = 3..4, so 10 pixels in
// either winding. In the right triangle a centre is inside when x+y ≤ 8, which counts 1+2+...+9 =
// 45. The oversized square is clipped to all 400 pixels, and the degenerate point has no area.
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

// --- The committed bitmaps -------------------------------------------------

using scene::layout::Bitmap;

class CommittedBitmap : public testing::TestWithParam<Bitmap> {
 protected:
  std::filesystem::path path() const { return kAssets / (std::string(GetParam().name) + ".bmp"); }
};

// Offsets follow the BMP header: 2 file size, 10 pixel offset, 14 header size, 18 width, 22
// height, 26 planes, 28 bits per pixel and 30 compression.
TEST_P(CommittedBitmap, IsUncompressed24BitAtTableSize) {
  const Bitmap& bitmap = GetParam();
  const Bytes file = readFile(path());
  ASSERT_GE(file.size(), 54u) << path() << " is missing or truncated";
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(u32(file, 2), file.size()) << "file size field";
  EXPECT_EQ(u32(file, 10), 54u) << "pixel offset";
  EXPECT_EQ(u32(file, 14), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(i32(file, 18), bitmap.width);
  EXPECT_EQ(i32(file, 22), bitmap.height) << "positive: bottom-up";
  EXPECT_EQ(u16(file, 26), 1u) << "planes";
  EXPECT_EQ(u16(file, 28), 24u) << "bits per pixel";
  EXPECT_EQ(u32(file, 30), 0u) << "BI_RGB";
  const std::size_t stride = (static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4 * 4;
  EXPECT_EQ(file.size(), 54 + stride * static_cast<std::size_t>(bitmap.height));
}

// The committed file is compared with bytes freshly encoded from the drawing, so any change to the
// drawing code needs the asset refreshed.
TEST_P(CommittedBitmap, IsWhatTheDrawingCodeMakes) {
  const Bytes committed = readFile(path());
  const Bytes drawn = bitmapFile(GetParam());
  EXPECT_TRUE(committed == drawn) << path() << " is not what the drawing code makes now ("
                                  << firstDifference(committed, drawn) << ")" << kRefresh;
}

// Every pixel must be one of its drawing's listed colours. White must cover more than a twentieth
// of the canvas and less than nineteen twentieths; on 100 by 100 that means more than 500 and
// fewer than 9500 white pixels.
TEST_P(CommittedBitmap, DrawsInItsOwnFlatColoursOnWhite) {
  const Canvas canvas = drawBitmap(GetParam());
  const Drawing& drawing = drawingFor(GetParam().name);
  int white = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb p = canvas.at(x, y);
      white += p == colour::kWhite;
      ASSERT_NE(std::find(drawing.colours.begin(), drawing.colours.end(), p), drawing.colours.end())
          << "stray colour " << int(p.red) << "," << int(p.green) << "," << int(p.blue) << " at " << x << ","
          << y;
    }
  const int all = canvas.width() * canvas.height();
  EXPECT_GT(white, all / 20) << "hardly any background left";
  EXPECT_LT(white, all - all / 20) << "hardly anything drawn";
}

INSTANTIATE_TEST_SUITE_P(Layout, CommittedBitmap, testing::ValuesIn(scene::layout::kBitmaps),
                         [](const testing::TestParamInfo<Bitmap>& info) { return std::string(info.param.name); });

// --- The icon --------------------------------------------------------------

const std::filesystem::path kIconPath = kAssets / kIconFileName;

TEST(CommittedIcon, IsWhatTheDrawingCodeMakes) {
  const Bytes committed = readFile(kIconPath);
  const Bytes drawn = iconFile();
  EXPECT_TRUE(committed == drawn) << kIconPath << " is not what the drawing code makes now ("
                                  << firstDifference(committed, drawn) << ")" << kRefresh;
}

// An ICO file starts with a six-byte header (reserved zero, type 1, image count) followed by one
// sixteen-byte entry per image. The entry gives width, height, colour count, planes, bits, data
// length and data offset.
TEST(CommittedIcon, DirectoryHoldsTheThreeImages) {
  const Bytes file = readFile(kIconPath);
  ASSERT_GE(file.size(), 6u + 3 * 16) << kIconPath << " is missing or truncated";
  EXPECT_EQ(u16(file, 0), 0u);
  EXPECT_EQ(u16(file, 2), 1u) << "type: icon";
  ASSERT_EQ(u16(file, 4), 3u) << "image count";

  struct Expected {
    int size, bits;
  };
  // The images are 32 by 32 at 1 bit, 32 by 32 at 4 bits, and 16 by 16 at 4 bits.
  const Expected expected[] = {{32, 1}, {32, 4}, {16, 4}};
  std::size_t next = 6 + 3 * 16;  // images follow the directory back to back
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const std::size_t entry = 6 + 16 * i;
    const auto [size, bits] = expected[i];
    EXPECT_EQ(file[entry], size);
    EXPECT_EQ(file[entry + 1], size);
    // The colour count is 1 << bits, which gives 2 or 16 and fits the entry's single byte.
    EXPECT_EQ(file[entry + 2], 1u << bits) << "colour count";
    EXPECT_EQ(u16(file, entry + 4), 1u) << "planes";
    EXPECT_EQ(u16(file, entry + 6), static_cast<std::uint32_t>(bits));
    const std::uint32_t length = u32(file, entry + 8), offset = u32(file, entry + 12);
    EXPECT_EQ(offset, next);
    ASSERT_LE(offset + length, file.size());
    // Each image must start where the previous one ended, so no gaps or overlaps are allowed.
    next = offset + length;

    EXPECT_EQ(u32(file, offset), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(i32(file, offset + 4), size);
    // The stored height is doubled because the colour rows are followed by the same number of
    // AND-mask rows.
    EXPECT_EQ(i32(file, offset + 8), 2 * size) << "colour rows plus mask rows";
    EXPECT_EQ(u16(file, offset + 14), static_cast<std::uint32_t>(bits));
    // Both kinds of row are padded to 32 bits. At 32 pixels and 4 bits a colour row is 16 bytes
    // and a mask row 4. The length is then 40 + 64 palette bytes + 20 × 32 = 744.
    const std::size_t colourRow = (static_cast<std::size_t>(size * bits) + 31) / 32 * 4;
    const std::size_t maskRow = (static_cast<std::size_t>(size) + 31) / 32 * 4;
    EXPECT_EQ(length, 40 + 4 * (1u << bits) + (colourRow + maskRow) * static_cast<std::size_t>(size));
  }
  EXPECT_EQ(next, file.size()) << "nothing after the last image";
}

TEST(CommittedIcon, UsesTheStandardSixteenColours) {
  const Bytes file = readFile(kIconPath);
  ASSERT_GE(file.size(), 6u + 3 * 16);
  // Entries 1 and 2 are the two 4-bit images; the 1-bit image has only two colours.
  for (std::size_t entry : {6 + 16 * 1, 6 + 16 * 2}) {
    // The palette follows the image's 40-byte header, four bytes per colour in the order blue,
    // green, red, reserved.
    const std::size_t palette = u32(file, entry + 12) + 40;
    for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
      const Rgb c = kStandardPalette[i];
      EXPECT_EQ(file.at(palette + 4 * i), c.blue);
      EXPECT_EQ(file.at(palette + 4 * i + 1), c.green);
      EXPECT_EQ(file.at(palette + 4 * i + 2), c.red);
    }
  }
}

// Qt must read all three images at their sizes. An alpha channel shows that the AND mask was
// understood as transparency.
TEST(CommittedIcon, QtReadsEveryImage) {
  QImageReader reader(QString::fromStdString(kIconPath.string()));
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString() << " (is Qt's ico plugin installed?)";
  ASSERT_EQ(reader.imageCount(), 3);
  const int sizes[] = {32, 32, 16};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << "image " << i << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), sizes[i]);
    EXPECT_EQ(image.height(), sizes[i]);
    EXPECT_TRUE(image.hasAlphaChannel()) << "image " << i << " lost its mask";
  }
}

}  // namespace
}  // namespace bitmaps
