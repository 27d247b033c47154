#pragma once

#include <QString>
#include <string_view>

namespace platform {

// Where a bitmap or icon named in a layout lies among the program's resources:
// resourcePath("Image1", ".bmp") is ":/assets/Image1.bmp".
inline QString resourcePath(std::string_view name, const char* extension) {
  return QStringLiteral(":/assets/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
         QLatin1String(extension);
}

}  // namespace platform
