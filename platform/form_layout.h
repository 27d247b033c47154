#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// A window's stored layout: what the platform builds the window from.
// Positions and sizes are in twips (1/1440 inch).

struct Rgb {
  std::uint8_t red, green, blue;
};

struct WindowLayout {
  std::string_view name;
  std::string_view caption;
  Rgb background;
  float clientWidth;
  float clientHeight;
  std::string_view icon;  // name of the icon among the program's resources
};

struct PictureLayout {
  int number;  // ImageN
  float left, top, width, height;
  bool stretch;
  std::string_view bitmap;  // name of the bitmap among the program's resources
};

struct TimerLayout {
  int number;  // TimerN
  int interval;  // milliseconds
  bool enabled;
};

enum class ControlKind { Timer, Image };

struct ControlRef {
  ControlKind kind;
  int number;

  friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

struct FormLayout {
  WindowLayout window;
  std::span<const PictureLayout> pictures;  // ImageN at index N - 1
  std::span<const TimerLayout> timers;  // TimerN at index N - 1
  std::span<const ControlRef> controls;  // the control table; its pictures in stacking order
};

}  // namespace platform
