#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "canvas.h"
#include "scene/layout.h"

// The files the program embeds, made from the drawings at the layout's sizes.
namespace bitmaps {

Canvas drawBitmap(const scene::layout::Bitmap& bitmap);
std::vector<std::uint8_t> bitmapFile(const scene::layout::Bitmap& bitmap);
std::vector<std::uint8_t> iconFile();

inline constexpr const char* kIconFileName = "Form1.ico";

// Writes <name>.bmp for every bitmap in the layout, and the icon.
void writeAssets(const std::filesystem::path& directory);

}  // namespace bitmaps
