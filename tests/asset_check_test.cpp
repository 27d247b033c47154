/*
 * Checks app::firstUnreadableAsset. The real layout must give no problem, and altered layouts must
 * give the path of the first icon or bitmap that cannot be read, with a reason that is not empty.
 * layoutOf swaps kForm1's icon and picture list, and showing builds a stretched 100 by 100 twip
 * picture of a named bitmap.
 */
#include "app/asset_check.h"

#include <gtest/gtest.h>

#include <array>

#include "scene/layout.h"

namespace {

using platform::PictureLayout;

platform::FormLayout layoutOf(std::string_view icon, std::span<const PictureLayout> pictures) {
  // Copies kForm1, so each case differs from it only in its icon and pictures.
  platform::FormLayout layout = scene::layout::kForm1;
  layout.window.icon = icon;
  layout.pictures = pictures;
  return layout;
}

PictureLayout showing(std::string_view bitmap) { return {1, 0, 0, 100, 100, true, bitmap}; }

TEST(AssetCheck, FindsEveryImageOfTheProgram) {
  const auto problem = app::firstUnreadableAsset(scene::layout::kForm1);
  // gtest evaluates the streamed message only when the expectation fails, which is the only case
  // where problem holds a value.
  EXPECT_FALSE(problem) << problem->path.toStdString() << ": " << problem->reason.toStdString();
}

TEST(AssetCheck, NamesTheFirstMissingOrUnreadableOne) {
  const std::array good{showing("Image1"), showing("Image2")};
  const std::array secondMissing{showing("Image1"), showing("NoSuchBitmap"), showing("Image2")};
  const std::array twoMissing{showing("NoSuchBitmap"), showing("Image1"), showing("AnotherMissing")};
  // A resource of this test's own that is no image.
  const std::array notAnImage{showing("Image1"), showing("NotAnImage")};
  const std::array iconAsBitmap{showing("Form1")};
  // Taken together, the cases expect the icon to be checked before any bitmap, bitmaps in picture
  // order, and only the first failure to be reported.
  const struct {
    const char* name;
    platform::FormLayout layout;
    QString expected;
  } cases[] = {
      {"icon missing, bitmaps fine", layoutOf("NoSuchIcon", good), ":/assets/NoSuchIcon.ico"},
      {"icon first, before a missing bitmap", layoutOf("NoSuchIcon", secondMissing), ":/assets/NoSuchIcon.ico"},
      {"bitmap missing after a good one", layoutOf("Form1", secondMissing), ":/assets/NoSuchBitmap.bmp"},
      {"first of two missing", layoutOf("Form1", twoMissing), ":/assets/NoSuchBitmap.bmp"},
      {"present but not an image", layoutOf("Form1", notAnImage), ":/assets/NotAnImage.bmp"},
      // An icon's name given a bitmap's: Form1.ico exists, Form1.bmp does not.
      {"icon name as a bitmap", layoutOf("Form1", iconAsBitmap), ":/assets/Form1.bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problem = app::firstUnreadableAsset(c.layout);
    // ASSERT returns from the whole test, so a case that finds no problem skips the later cases.
    // It also keeps an empty problem from being read.
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path.toStdString(), c.expected.toStdString());
    EXPECT_FALSE(problem->reason.isEmpty());
  }
}

}  // namespace
