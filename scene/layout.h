#pragma once

#include <array>
#include <string_view>

#include "platform/form_layout.h"

// The stored layout of the window Form1: fixed when the program is built.
namespace scene::layout {

// A bitmap is known by the first picture that shows it.
struct Bitmap {
  std::string_view name;
  int width, height;  // pixels
};

extern const platform::WindowLayout kWindow;
extern const std::array<platform::PictureLayout, 30> kPictures;
extern const std::array<Bitmap, 16> kBitmaps;
extern const std::array<platform::TimerLayout, 25> kTimers;
extern const std::array<platform::ControlRef, 55> kControls;

extern const platform::FormLayout kForm1;

}  // namespace scene::layout
