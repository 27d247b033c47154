#pragma once

#include <QString>
#include <optional>

#include "platform/form_layout.h"

namespace app {

struct AssetProblem {
  QString path;  // the resource
  QString reason;  // as the image reader puts it
};

// The first of the layout's window icon and picture bitmaps that is missing
// from the program's resources or cannot be read as an image; nothing when all
// can. The window would otherwise show a blank in its place, silently.
std::optional<AssetProblem> firstUnreadableAsset(const platform::FormLayout& layout);

}  // namespace app
