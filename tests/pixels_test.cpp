/*
 * Checks PixelMapping, which turns twips into pixels from the screen's dpi. onClient places a
 * rectangle within a client area of the given pixel size and gives nothing when no pixel of it
 * shows, including for huge, infinite and NaN coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/pixels.h"

using platform::PixelMapping;
using platform::PixelRect;
using platform::Rect;

TEST(Pixels, FifteenTwipsAPixelAt96Dpi) {
  const PixelMapping map(96, 96);
  EXPECT_EQ(map.width(8970), 598);
  EXPECT_EQ(map.height(8445), 563);
  // At 96 dpi a pixel is 15 twips: 4080/15 = 272, 6000/15 = 400, 1335/15 = 89 and 1215/15 = 81.
  EXPECT_EQ(map.onClient({4080, 6000, 1335, 1215}, 598, 563), (PixelRect{272, 400, 89, 81}));
  // At 120 dpi, 8970/12 = 747.5 comes out as 748.
  EXPECT_EQ(PixelMapping(120, 120).width(8970), 748);  // 12 twips a pixel
}

TEST(Pixels, MovingPictureKeepsItsPixelSize) {
  const PixelMapping map(96, 96);
  for (float top = -495; top < 8445; top += 100) {
    const auto at = map.onClient({2880, top, 495, 495}, 598, 563);
    if (!at) continue;
    EXPECT_EQ(at->height, 33);
    // The height stays 33 pixels (495/15) wherever the picture stands, and y is the top divided by
    // 15 and floored; -480 gives -32.
    EXPECT_EQ(at->y, static_cast<int>(std::floor(top / 15)));
  }
}

TEST(Pixels, WhatLiesOutsideTheClientAreaMapsToNothing) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const PixelMapping map(96, 96);
  const struct {
    Rect rect;
    bool shows;
  } cases[] = {
      {{0, -495, 495, 495}, false},         // bottom edge on the top of the window
      {{0, -480, 495, 495}, true},          // its lowest pixel row shows
      {{8970, 0, 495, 495}, false},         // just right of the window
      {{8955, 0, 495, 495}, true},
      {{0, 8445, 495, 495}, false},         // just below
      {{10200, -615, 735, 615}, false},
      {{1e30f, 0, 495, 495}, false},
      {{-1e30f, 0, 495, 495}, false},
      {{0, 1e30f, 495, 495}, false},
      {{kMax, -kMax, 495, 495}, false},
      {{kInf, 0, 495, 495}, false},
      {{-kInf, 0, 495, 495}, false},
      {{kNaN, kNaN, 495, 495}, false},
      {{0, 0, kMax, kMax}, true},           // huge sizes are held to what a pixmap can take
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rect.left << "," << c.rect.top);
    EXPECT_EQ(map.onClient(c.rect, 598, 563).has_value(), c.shows);
  }
}
