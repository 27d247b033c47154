/*
 * Turns the layout's bitmap table into files. Each bitmap is drawn on a canvas of its table size
 * by the drawing of that name and encoded as BMP. The icon is encoded as ICO, and writeAssets
 * writes all of them into one directory.
 */
#include "artwork.h"

#include <fstream>
#include <stdexcept>

#include "bmp_file.h"
#include "drawings.h"
#include "ico_file.h"

namespace bitmaps {

Canvas drawBitmap(const scene::layout::Bitmap& bitmap) {
  Canvas canvas(bitmap.width, bitmap.height);
  drawingFor(bitmap.name).draw(canvas);
  return canvas;
}

std::vector<std::uint8_t> bitmapFile(const scene::layout::Bitmap& bitmap) {
  return encodeBmp(drawBitmap(bitmap));
}

std::vector<std::uint8_t> iconFile() { return encodeIco(drawIcon()); }

namespace {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so either a failed open or a short write throws and
  // names the path.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeAssets(const std::filesystem::path& directory) {
  for (const auto& bitmap : scene::layout::kBitmaps)
    writeFile(directory / (std::string(bitmap.name) + ".bmp"), bitmapFile(bitmap));
  writeFile(directory / kIconFileName, iconFile());
}

}  // namespace bitmaps
