/*
 * Holds Form1's stored layout as constant tables. These are the window's size, colour and icon,
 * thirty pictures with their edges in twips and bitmap names, the pixel sizes of the sixteen
 * distinct bitmaps, twenty-five timers, and the control table whose image entries set the drawing
 * order. kForm1 gathers all but the bitmap sizes into the one FormLayout value that the asset
 * check reads.
 */
#include "scene/layout.h"

namespace scene::layout {

using platform::ControlKind;

// The client size is in twips. At 96 dpi, 15 twips a pixel, 8970 by 8445 becomes 598 by 563
// pixels.
const platform::WindowLayout kWindow = {
    .name = "Form1",
    .caption = "Form1",
    .background = {255, 255, 255},
    .clientWidth = 8970,
    .clientHeight = 8445,
    .icon = "Form1",
};

// clang-format off
const std::array<platform::PictureLayout, 30> kPictures = {{
  // picture left   top   width height stretch bitmap
  {1,       4080,  6000, 1335, 1215,  true,   "Image1"},
  {2,       2640,  2280, 1425, 1425,  true,   "Image2"},
  {3,       3480,  3720,  825,  495,  true,   "Image3"},
  {4,       4680,  1080,  975,  690,  true,   "Image4"},
  {5,       2160,   240,  795,  810,  true,   "Image5"},
  {6,       3480,  1080,  780,  780,  true,   "Image6"},
  {7,          0,  1560,  570,  810,  true,   "Image7"},
  {8,       3000,   120, 1050,  795,  true,   "Image8"},
  {9,      10200,  2280,  735,  615,  true,   "Image9"},
  {10,      3960,  1800,  735,  855,  true,   "Image10"},
  {11,      5640,   840, 2415, 1785,  true,   "Image11"},
  {12,      1920,  1320,  975, 1335,  true,   "Image12"},
  {13,      4080,   720,  735, 1335,  true,   "Image13"},
  {14,      1560,  3720,  825,  495,  true,   "Image3"},
  {15,      2520,  3720,  825,  495,  true,   "Image3"},
  {16,      3480,  4320,  825,  495,  true,   "Image3"},
  {17,      1560,  4320,  825,  495,  true,   "Image3"},
  {18,      2520,  4320,  825,  495,  true,   "Image3"},
  {19,      4440,  2760, 4515, 3180,  true,   "Image19"},
  {20,       720,   240, 1335, 1695,  true,   "Image20"},
  {21,      1800,  2880,  495,  495,  true,   "Image21"},
  {22,      1440,  3360,  495,  495,  true,   "Image21"},
  {23,      3960,  2640,  495,  495,  true,   "Image21"},
  {24,      5160,   360,  495,  495,  true,   "Image21"},
  {25,      5280,  2040,  495,  495,  true,   "Image21"},
  {26,      4080,   360,  495,  495,  true,   "Image21"},
  {27,      3720,  4920,  495,  495,  true,   "Image21"},
  {28,      2880,  1320,  495,  495,  true,   "Image21"},
  {29,      2880,  4920,  495,  495,  true,   "Image21"},
  {30,      6960,   360,  495,  495,  true,   "Image21"},
}};

// Pictures that show the same bitmap share one row, named after the first picture to show it.
// Images 14 to 18 show Image3 and Images 22 to 30 show Image21, so 30 pictures need 16 rows. Every
// picture stretches, so Image1's 141 by 207 pixels are drawn into its 1335 by 1215 twips, 89 by 81
// pixels at 96 dpi.
const std::array<Bitmap, 16> kBitmaps = {{
  // bitmap    width height (pixels)
  {"Image1",   141,  207},
  {"Image2",   110,  142},
  {"Image3",   151,   69},
  {"Image4",   170,   94},
  {"Image5",    61,   94},
  {"Image6",   116,  100},
  {"Image7",    78,  118},
  {"Image8",   166,   93},
  {"Image9",   124,   97},
  {"Image10",  158,  185},
  {"Image11",  218,  191},
  {"Image12",  121,  170},
  {"Image13",  100,  161},
  {"Image19",  301,  212},
  {"Image20",  172,  190},
  {"Image21",   99,   94},
}};

// Only Timer13, at 1000 ms, runs from the start; the release schedule switches the others on.
// Timer2 ticks every 11 ms and the rest every 10 ms.
const std::array<platform::TimerLayout, 25> kTimers = {{
  // timer interval running
  {1,      10,     false},
  {2,      11,     false},
  {3,      10,     false},
  {4,      10,     false},
  {5,      10,     false},
  {6,      10,     false},
  {7,      10,     false},
  {8,      10,     false},
  {9,      10,     false},
  {10,     10,     false},
  {11,     10,     false},
  {12,     10,     false},
  {13,     1000,   true},
  {14,     10,     false},
  {15,     10,     false},
  {16,     10,     false},
  {17,     10,     false},
  {18,     10,     false},
  {19,     10,     false},
  {20,     10,     false},
  {21,     10,     false},
  {22,     10,     false},
  {23,     10,     false},
  {24,     10,     false},
  {25,     10,     false},
}};
// clang-format on

namespace {

// Places 1 to 25: Timer25 down to Timer1; 26 to 42: Image30 down to Image14;
// then Image10, Image13, Image12, Image11; 47 to 55: Image9 down to Image1.
constexpr std::array<platform::ControlRef, 55> controlTable() {
  // Every place gets assigned: 25 timers, then 17, 4 and 9 images, fill all 55.
  std::array<platform::ControlRef, 55> table{};
  std::size_t place = 0;
  for (int timer = 25; timer >= 1; --timer) table[place++] = {ControlKind::Timer, timer};
  // Window stacks images in this order, so Image30 is drawn first, at the bottom, and Image1, the
  // stick figure, last, over all others.
  for (int image = 30; image >= 14; --image) table[place++] = {ControlKind::Image, image};
  // These four break the falling run: Image10 lies below 13, 12 and 11, which lie in that order.
  for (int image : {10, 13, 12, 11}) table[place++] = {ControlKind::Image, image};
  for (int image = 9; image >= 1; --image) table[place++] = {ControlKind::Image, image};
  return table;
}

}  // namespace

const std::array<platform::ControlRef, 55> kControls = controlTable();

// The members come in FormLayout's order: window, pictures, timers, controls. kBitmaps is not part
// of it.
const platform::FormLayout kForm1 = {kWindow, kPictures, kTimers, kControls};

}  // namespace scene::layout
