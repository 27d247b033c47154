/*
 * Checks the static tables that describe Form1: the window's caption, white background and client
 * size; each of the 30 pictures' stored rectangle, stretching and bitmap; the 16 distinct bitmaps
 * in order of first use; where pictures lie relative to the client area; the 25 timers; and the
 * control table, whose order is also the stacking order. Pictures are numbered from 1, and tables
 * are read through position number - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scene/layout.h"

using platform::ControlKind;
using platform::ControlRef;
namespace layout = scene::layout;

namespace {

// The client size in the layout's units; at 15 to a pixel this is 598 by 563 pixels.
constexpr float kClientWidth = 8970, kClientHeight = 8445;

// Picture numbers start at 1; at() throws for a number outside 1 to 30.
const platform::PictureLayout& image(int number) { return layout::kPictures.at(number - 1); }

}  // namespace

TEST(Layout, Window) {
  EXPECT_EQ(layout::kWindow.caption, "Form1");
  EXPECT_EQ(layout::kWindow.background.red, 255);
  EXPECT_EQ(layout::kWindow.background.green, 255);
  EXPECT_EQ(layout::kWindow.background.blue, 255);
  EXPECT_EQ(layout::kWindow.clientWidth, kClientWidth);
  EXPECT_EQ(layout::kWindow.clientHeight, kClientHeight);
}

TEST(Layout, EveryPictureAsStored) {
  struct Row {
    float left, top, width, height;
    const char* bitmap;
  };
  // Pictures 14 to 18 reuse Image3 and pictures 22 to 30 reuse Image21, so only their places
  // differ from their bitmap's first picture.
  const Row expected[30] = {
      {4080, 6000, 1335, 1215, "Image1"},  {2640, 2280, 1425, 1425, "Image2"},
      {3480, 3720, 825, 495, "Image3"},    {4680, 1080, 975, 690, "Image4"},
      {2160, 240, 795, 810, "Image5"},     {3480, 1080, 780, 780, "Image6"},
      {0, 1560, 570, 810, "Image7"},       {3000, 120, 1050, 795, "Image8"},
      {10200, 2280, 735, 615, "Image9"},   {3960, 1800, 735, 855, "Image10"},
      {5640, 840, 2415, 1785, "Image11"},  {1920, 1320, 975, 1335, "Image12"},
      {4080, 720, 735, 1335, "Image13"},   {1560, 3720, 825, 495, "Image3"},
      {2520, 3720, 825, 495, "Image3"},    {3480, 4320, 825, 495, "Image3"},
      {1560, 4320, 825, 495, "Image3"},    {2520, 4320, 825, 495, "Image3"},
      {4440, 2760, 4515, 3180, "Image19"}, {720, 240, 1335, 1695, "Image20"},
      {1800, 2880, 495, 495, "Image21"},   {1440, 3360, 495, 495, "Image21"},
      {3960, 2640, 495, 495, "Image21"},   {5160, 360, 495, 495, "Image21"},
      {5280, 2040, 495, 495, "Image21"},   {4080, 360, 495, 495, "Image21"},
      {3720, 4920, 495, 495, "Image21"},   {2880, 1320, 495, 495, "Image21"},
      {2880, 4920, 495, 495, "Image21"},   {6960, 360, 495, 495, "Image21"},
  };
  // The number field must agree with the table position, so image(n) really returns picture n.
  for (int number = 1; number <= 30; ++number) {
    SCOPED_TRACE(number);
    const platform::PictureLayout& picture = image(number);
    const Row& row = expected[number - 1];
    EXPECT_EQ(picture.number, number);
    EXPECT_EQ(picture.left, row.left);
    EXPECT_EQ(picture.top, row.top);
    EXPECT_EQ(picture.width, row.width);
    EXPECT_EQ(picture.height, row.height);
    EXPECT_TRUE(picture.stretch);
    EXPECT_EQ(picture.bitmap, row.bitmap);
  }
}

TEST(Layout, SixteenBitmapsEachKnownByItsFirstPicture) {
  std::vector<std::string_view> shown;
  for (const auto& picture : layout::kPictures)
    if (std::find(shown.begin(), shown.end(), picture.bitmap) == shown.end()) {
      shown.push_back(picture.bitmap);
      EXPECT_EQ(picture.bitmap, "Image" + std::to_string(picture.number));
    }
  // Images 1 to 13, 19, 20 and 21 make the 16 names, and kBitmaps must list them in the same
  // order.
  ASSERT_EQ(shown.size(), layout::kBitmaps.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(layout::kBitmaps[i].name, shown[i]);
  // The first entry is Image1's bitmap and the last is Image21's, going by the order checked
  // above.
  EXPECT_EQ(layout::kBitmaps.front().width, 141);
  EXPECT_EQ(layout::kBitmaps.front().height, 207);
  EXPECT_EQ(layout::kBitmaps.back().width, 99);
  EXPECT_EQ(layout::kBitmaps.back().height, 94);
}

TEST(Layout, StoredPlaces) {
  // Image9 lies wholly right of the client area; every other picture inside it.
  for (const auto& picture : layout::kPictures) {
    SCOPED_TRACE(picture.number);
    // A picture is inside only when all four of its edges lie within 0 to 8970 across and 0 to
    // 8445 down.
    const bool inside = picture.left >= 0 && picture.top >= 0 &&
                        picture.left + picture.width <= kClientWidth &&
                        picture.top + picture.height <= kClientHeight;
    EXPECT_EQ(inside, picture.number != 9);
  }
  // Image9's left edge of 10200 is past the client width of 8970.
  EXPECT_GT(image(9).left, kClientWidth);
  EXPECT_EQ(image(7).left, 0);
  // Image19 ends 15 units, one pixel at 96 dpi, short of the right edge: 8970 - (4440 + 4515) =
  // 15.
  EXPECT_EQ(kClientWidth - (image(19).left + image(19).width), 15);
  // Shared bitmaps show at one size.
  for (int fish : {14, 15, 16, 17, 18}) {
    EXPECT_EQ(image(fish).width, image(3).width);
    EXPECT_EQ(image(fish).height, image(3).height);
  }
  for (int disc = 22; disc <= 30; ++disc) {
    EXPECT_EQ(image(disc).width, 495);
    EXPECT_EQ(image(disc).height, 495);
  }
}

TEST(Layout, Timers) {
  for (const auto& timer : layout::kTimers) {
    SCOPED_TRACE(timer.number);
    // Timers are numbered from 1 and stored in order, so Timer n sits at index n - 1.
    EXPECT_EQ(&timer - layout::kTimers.data(), timer.number - 1);
    // Timer13 ticks every 1000 ms and is the only timer on at the start; Timer2 uses 11 ms and all
    // the others 10 ms.
    EXPECT_EQ(timer.interval, timer.number == 13 ? 1000 : timer.number == 2 ? 11 : 10);
    EXPECT_EQ(timer.enabled, timer.number == 13);
  }
}

TEST(Layout, ControlTableAndStackingOrder) {
  std::vector<ControlRef> expected;
  // The control table lists the timers from 25 down to 1, then the images in falling order, with
  // Image10 placed between Image14 and Image13.
  for (int timer = 25; timer >= 1; --timer) expected.push_back({ControlKind::Timer, timer});
  const int images[30] = {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16,
                          15, 14, 10, 13, 12, 11, 9,  8,  7,  6,  5,  4,  3,  2,  1};
  for (int image : images) expected.push_back({ControlKind::Image, image});
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), layout::kControls.begin(),
                         layout::kControls.end()));
  // The spans of the whole layout point at these tables.
  EXPECT_EQ(layout::kForm1.controls.data(), layout::kControls.data());
  EXPECT_EQ(layout::kForm1.pictures.size(), 30u);
  EXPECT_EQ(layout::kForm1.timers.size(), 25u);
}
