#include <array>
#include <limits>

#include "scene/form1.h"

namespace scene {

namespace {

struct Release {
  std::int16_t after;  // released once ElapsedSeconds is greater than this
  int timer;
};

// Tested in this order on every tick.
constexpr std::array<Release, 24> kSchedule = {{
    // after timer
    {3, 1},
    {6, 10},
    {9, 9},
    {12, 3},
    {15, 8},
    {18, 5},
    {24, 4},
    {27, 6},
    {29, 7},
    {30, 12},
    {33, 2},
    {36, 11},
    {39, 14},
    {42, 15},
    {45, 16},
    {46, 17},
    {47, 18},
    {48, 19},
    {49, 20},
    {50, 21},
    {51, 22},
    {52, 23},
    {53, 24},
    {54, 25},
}};

}  // namespace

void Form1::Timer13_Timer() {
  // The count stops at its largest value, some nine hours in, rather than
  // running past its 16 bits; by then every timer has long been running.
  if (ElapsedSeconds < std::numeric_limits<std::int16_t>::max()) ++ElapsedSeconds;
  for (const Release& release : kSchedule)
    if (ElapsedSeconds > release.after) Timer(release.timer).setEnabled(true);
}

}  // namespace scene
