#pragma once

#include <string_view>

namespace app {

// How the program names itself in its messages.
inline constexpr std::string_view kProgramName = "falling-scene";

}  // namespace app
