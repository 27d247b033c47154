/*
 * Decides from the command line whether the program runs at all: a lone help flag prints the usage
 * to `out`, any other argument prints it to `err` with the words given, and no argument lets main
 * go on.
 */
#include "app/arguments.h"

#include <string_view>

#include "app/program_name.h"

namespace app {

namespace {

constexpr std::string_view kUsage =
    "Usage: falling-scene\n"
    "\n"
    "Opens the window Form1, in which 29 pictures fall during its first minute\n"
    "while you move the stick figure with these keys (on the keypad too):\n"
    "  4  left    6  right    8  up    2  down\n"
    "It runs until you close the window. It takes no arguments and needs an\n"
    "X display (DISPLAY).\n";

}  // namespace

std::optional<int> handleArguments(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  // Only a help flag given alone counts, so "--help x" has argc 3 and gets the error path with
  // status 2.
  if (argc == 2 && (first == "--help" || first == "-h")) {
    out << kUsage;
    return 0;
  }
  err << kProgramName << ": takes no arguments; got";
  for (int i = 1; i < argc; ++i) err << " '" << argv[i] << "'";
  err << "\n\n" << kUsage;
  return 2;
}

}  // namespace app
