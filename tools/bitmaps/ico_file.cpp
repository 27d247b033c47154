/*
 * Builds a Windows .ico file in memory from a list of icon images. encodeIco writes the six-byte
 * directory and one 16-byte entry per image, keeping a running data offset from imageBytes.
 * writeImage then emits each image in the same order: an info header with doubled height, the
 * palette, the palette-indexed colour rows, and the one-bit AND mask rows, all bottom-up.
 * paletteFor ties 1 and 4 bits per pixel to the two- and sixteen-colour palettes, and any other
 * depth or any pixel outside the palette throws invalid_argument.
 */
#include "ico_file.h"

#include <stdexcept>

#include "byte_writer.h"

namespace bitmaps {

const std::array<Rgb, 16> kStandardPalette = {{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

namespace {

constexpr std::array<Rgb, 2> kMonochrome = {{{0, 0, 0}, {255, 255, 255}}};

std::span<const Rgb> paletteFor(int bitsPerPixel) {
  if (bitsPerPixel == 1) return kMonochrome;
  if (bitsPerPixel == 4) return kStandardPalette;
  throw std::invalid_argument("icons here are 1 or 4 bits per pixel");
}

std::uint32_t rowBytes(int width, int bitsPerPixel) {
  // Rows round up to whole 32-bit words. A 16-pixel row is 64 bits, or 8 bytes, at 4 bits per
  // pixel; at 1 bit it is 16 bits, rounded up to 4 bytes.
  return (static_cast<std::uint32_t>(width * bitsPerPixel) + 31) / 32 * 4;
}

std::uint32_t imageBytes(const IconImage& image) {
  const Canvas& c = image.canvas;
  const std::uint32_t bits = rowBytes(c.width(), image.bitsPerPixel) + rowBytes(c.width(), 1);
  const std::uint32_t palette = static_cast<std::uint32_t>(paletteFor(image.bitsPerPixel).size()) * 4;
  // This must equal what writeImage emits, since the directory offsets are sums of these sizes.
  // For 32x32 at 4 bits: 40 + 64 + (16 + 4) * 32 = 744.
  return 40 + palette + bits * static_cast<std::uint32_t>(c.height());
}

std::uint32_t paletteIndex(std::span<const Rgb> palette, Rgb colour) {
  for (std::size_t i = 0; i < palette.size(); ++i)
    if (palette[i] == colour) return static_cast<std::uint32_t>(i);
  throw std::invalid_argument("icon pixel is not in its palette");
}

// Packs one row of `bits`-wide fields, most significant first, padded to 4 bytes.
template <typename Field>
void writeRow(ByteWriter& out, int width, int bits, Field field) {
  std::uint32_t acc = 0;
  int used = 0, written = 0;
  for (int x = 0; x < width; ++x) {
    // Each field shifts in from the right, so the first pixel ends in the high bits. used must
    // land exactly on 8, which holds for the 1- and 4-bit widths paletteFor allows.
    acc = (acc << bits) | field(x);
    used += bits;
    if (used == 8) {
      out.u8(acc);
      acc = 0;
      used = 0;
      ++written;
    }
  }
  if (used != 0) {
    // A partial last byte is shifted left so its fields stay most significant first: three one-bit
    // fields 101 become 10100000.
    out.u8(acc << (8 - used));
    ++written;
  }
  // Zero bytes pad the row out to the same rowBytes that imageBytes counted.
  for (auto i = static_cast<std::uint32_t>(written); i < rowBytes(width, bits); ++i) out.u8(0);
}

void writeImage(ByteWriter& out, const IconImage& image) {
  const Canvas& c = image.canvas;
  const std::span<const Rgb> palette = paletteFor(image.bitsPerPixel);
  // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
  out.u32(40);
  out.i32(c.width());
  // The icon header counts colour and mask rows together, so a 32-row image reports 64.
  out.i32(2 * c.height());
  out.u16(1);
  out.u16(static_cast<std::uint32_t>(image.bitsPerPixel));
  out.u32(0);  // BI_RGB
  out.u32((rowBytes(c.width(), image.bitsPerPixel) + rowBytes(c.width(), 1)) *
          static_cast<std::uint32_t>(c.height()));
  out.i32(0);
  out.i32(0);
  out.u32(0);
  out.u32(0);
  for (const Rgb p : palette) {
    out.u8(p.blue);
    out.u8(p.green);
    out.u8(p.red);
    out.u8(0);
  }
  // Colour rows, bottom-up; see-through pixels are black so the mask alone decides.
  for (int y = c.height() - 1; y >= 0; --y)
    writeRow(out, c.width(), image.bitsPerPixel, [&](int x) {
      const Rgb p = c.at(x, y);
      return p == kTransparent ? 0u : paletteIndex(palette, p);
    });
  // AND mask rows: 1 lets the background through.
  for (int y = c.height() - 1; y >= 0; --y)
    writeRow(out, c.width(), 1, [&](int x) { return c.at(x, y) == kTransparent ? 1u : 0u; });
}

}  // namespace

std::vector<std::uint8_t> encodeIco(std::span<const IconImage> images) {
  ByteWriter out;
  // ICONDIR
  out.u16(0);
  out.u16(1);  // icon, not cursor
  out.u16(static_cast<std::uint32_t>(images.size()));
  // ICONDIRENTRY for each image, then the images in the same order.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const IconImage& image : images) {
    const int w = image.canvas.width(), h = image.canvas.height();
    // The size byte cannot hold more than 256.
    if (w > 256 || h > 256) throw std::invalid_argument("icon images are at most 256 pixels");
    out.u8(static_cast<std::uint32_t>(w % 256));  // 0 means 256
    out.u8(static_cast<std::uint32_t>(h % 256));
    // The palette's colour count, 2 or 16.
    out.u8(static_cast<std::uint32_t>(paletteFor(image.bitsPerPixel).size() % 256));
    out.u8(0);
    out.u16(1);  // planes
    out.u16(static_cast<std::uint32_t>(image.bitsPerPixel));
    out.u32(imageBytes(image));
    out.u32(offset);
    // Each entry's offset is the previous offset plus that image's size, matching the order
    // writeImage runs in below.
    offset += imageBytes(image);
  }
  for (const IconImage& image : images) writeImage(out, image);
  return out.take();
}

}  // namespace bitmaps
