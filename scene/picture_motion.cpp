/*
 * Moves pictures on the ticks of the motion timers. Timers 1 to 12 and 14 to 25 each have a row in
 * kMotions naming the pictures they move and the steps they take, and kByTimer finds that row by
 * timer number. Each TimerN_Timer calls fall(N), which applies the row's steps through step().
 * Timer13 has no row; its tick runs the release schedule.
 */
#include <array>
#include <optional>

#include "scene/form1.h"
#include "scene/step.h"

namespace scene {

namespace {

// One row of the motion table: up to six pictures, moved in turn on each tick of one timer.
struct Motion {
  int timer;
  std::array<int, 6> pictures;  // in order; unused places are 0
  // In twips; +100 moves the picture 100 twips down each tick.
  std::int16_t top;  // step per tick
  // Absent when the timer moves its pictures only up or down.
  std::optional<std::int16_t> left;  // step per tick, taken after the top step
};

constexpr auto kNone = std::nullopt;

// clang-format off
constexpr std::array<Motion, 24> kMotions = {{
  // timer pictures, in order       top   left
  {1,     {7},                      +100, +100},
  {2,     {10},                     +100, kNone},
  {3,     {9},                      +100, -100},
  {4,     {3, 14, 15, 16, 17, 18},  +100, kNone},
  {5,     {8},                      +100, kNone},
  {6,     {5},                      +100, kNone},
  {7,     {13},                     +100, kNone},
  {8,     {4},                      +100, kNone},
  {9,     {6},                      +100, kNone},
  {10,    {12},                     +100, kNone},
  {11,    {2},                      +100, kNone},
  {12,    {11},                     +100, kNone},
  {14,    {19},                     +100, kNone},
  {15,    {20},                     +100, kNone},
  {16,    {21},                     +100, kNone},
  {17,    {22},                     +100, kNone},
  {18,    {23},                     +100, kNone},
  {19,    {24},                     +100, kNone},
  {20,    {25},                     +100, kNone},
  {21,    {26},                     +100, kNone},
  {22,    {27},                     +100, kNone},
  {23,    {28},                     +100, kNone},
  {24,    {29},                     +100, kNone},
  {25,    {30},                     +100, kNone},
}};
// clang-format on

// Each timer's row, found by its number.
constexpr std::array<const Motion*, 26> kByTimer = [] {
  // Indexed straight by timer number, so places 0 and 13 stay null. Twenty-six places fit timers
  // up to 25.
  std::array<const Motion*, 26> rows{};
  for (const Motion& motion : kMotions) rows[motion.timer] = &motion;
  return rows;
}();

}  // namespace

void Form1::fall(int timer) {
  // Only a timer with a row may be passed here; the places for 0 and 13 hold null.
  const Motion& motion = *kByTimer[timer];
  for (int number : motion.pictures) {
    // The first 0 ends the list. Timer1's row {7} stops after one picture, and Timer4's moves all
    // six.
    if (number == 0) break;
    platform::Picture& picture = Image(number);
    picture.setTop(step(picture.top(), motion.top));
    // Example: on each 10 ms tick, Timer1 moves Image7 100 twips down and then 100 twips right,
    // 10,000 twips a second on schedule.
    if (motion.left) picture.setLeft(step(picture.left(), *motion.left));
  }
}

void Form1::Timer1_Timer() { fall(1); }
void Form1::Timer2_Timer() { fall(2); }
void Form1::Timer3_Timer() { fall(3); }
void Form1::Timer4_Timer() { fall(4); }
void Form1::Timer5_Timer() { fall(5); }
void Form1::Timer6_Timer() { fall(6); }
void Form1::Timer7_Timer() { fall(7); }
void Form1::Timer8_Timer() { fall(8); }
void Form1::Timer9_Timer() { fall(9); }
void Form1::Timer10_Timer() { fall(10); }
void Form1::Timer11_Timer() { fall(11); }
void Form1::Timer12_Timer() { fall(12); }
// There is no fall(13): Timer13_Timer runs the release schedule.
void Form1::Timer14_Timer() { fall(14); }
void Form1::Timer15_Timer() { fall(15); }
void Form1::Timer16_Timer() { fall(16); }
void Form1::Timer17_Timer() { fall(17); }
void Form1::Timer18_Timer() { fall(18); }
void Form1::Timer19_Timer() { fall(19); }
void Form1::Timer20_Timer() { fall(20); }
void Form1::Timer21_Timer() { fall(21); }
void Form1::Timer22_Timer() { fall(22); }
void Form1::Timer23_Timer() { fall(23); }
void Form1::Timer24_Timer() { fall(24); }
void Form1::Timer25_Timer() { fall(25); }

}  // namespace scene
