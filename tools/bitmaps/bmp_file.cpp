/*
 * Serialises a Canvas into an in-memory 24-bit uncompressed BMP. A ByteWriter receives the 14-byte
 * file header, then the 40-byte info header, then the pixel rows from the canvas's last row up to
 * its first, each padded to a multiple of four bytes.
 */
#include "bmp_file.h"

#include "byte_writer.h"

namespace bitmaps {

namespace {
constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dpi
}  // namespace

std::vector<std::uint8_t> encodeBmp(const Canvas& canvas) {
  const auto width = static_cast<std::uint32_t>(canvas.width());
  const auto height = static_cast<std::uint32_t>(canvas.height());
  // Three bytes per pixel, rounded up to a multiple of four. For example, width 5 gives 15 bytes,
  // and (15 + 3) / 4 * 4 = 16.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t imageBytes = rowBytes * height;

  ByteWriter out;
  // BITMAPFILEHEADER
  out.u8('B');
  out.u8('M');
  // The total file size: both headers plus the padded pixel data.
  out.u32(kHeadersSize + imageBytes);
  out.u32(0);  // reserved
  out.u32(kHeadersSize);
  // BITMAPINFOHEADER
  out.u32(40);
  out.i32(canvas.width());
  out.i32(canvas.height());  // positive: rows run bottom-up
  out.u16(1);                // planes
  out.u16(24);
  out.u32(0);  // BI_RGB
  out.u32(imageBytes);
  out.i32(kPixelsPerMetre);
  out.i32(kPixelsPerMetre);
  out.u32(0);  // colours used
  out.u32(0);  // colours important

  // Rows go out bottom canvas row first, to match the positive height, and each pixel is written
  // blue, green, red.
  for (int y = canvas.height() - 1; y >= 0; --y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb c = canvas.at(x, y);
      out.u8(c.blue);
      out.u8(c.green);
      out.u8(c.red);
    }
    for (std::uint32_t i = width * 3; i < rowBytes; ++i) out.u8(0);  // rows end on 4-byte bounds
  }
  return out.take();
}

}  // namespace bitmaps
