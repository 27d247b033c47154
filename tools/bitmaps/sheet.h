#pragma once

#include <filesystem>

namespace bitmaps {

// A PNG for looking the drawings over: each one enlarged, beside how it looks
// stretched into its picture on the window. Needs a QGuiApplication.
void writeReviewSheet(const std::filesystem::path& png, int zoom);

}  // namespace bitmaps
