#pragma once

#include <optional>
#include <ostream>

namespace app {

// The program takes no arguments. Answers --help or -h with its usage on
// `out` (status 0) and anything else with the usage on `err` (status 2); with
// no arguments returns nothing and the program goes on.
std::optional<int> handleArguments(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

}  // namespace app
