#include "app/asset_check.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "platform/resource_path.h"

namespace app {

namespace {

std::optional<AssetProblem> unreadable(const QString& path) {
  // The reader's own word for a missing file is vague; this one is not.
  if (!QFile::exists(path)) return AssetProblem{path, "not among the program's resources"};
  QImageReader reader(path);
  QImage image;
  if (!reader.read(&image)) return AssetProblem{path, reader.errorString()};
  return std::nullopt;
}

}  // namespace

std::optional<AssetProblem> firstUnreadableAsset(const platform::FormLayout& layout) {
  if (auto problem = unreadable(platform::resourcePath(layout.window.icon, ".ico"))) return problem;
  for (const platform::PictureLayout& picture : layout.pictures)
    if (auto problem = unreadable(platform::resourcePath(picture.bitmap, ".bmp"))) return problem;
  return std::nullopt;
}

}  // namespace app
