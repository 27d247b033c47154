/*
 * Wires a Form1 to its window. The load and key events go to Form_Load and Form_KeyPress, and each
 * of the 25 timers gets a tick handler that calls the matching member function from kTickHandlers.
 */
#include "scene/form1.h"

#include <array>

namespace scene {

namespace {

// The tick of each timer goes to its own handler: TimerN to TimerN_Timer.
constexpr std::array<void (Form1::*)(), 25> kTickHandlers = {
    &Form1::Timer1_Timer,  &Form1::Timer2_Timer,  &Form1::Timer3_Timer,  &Form1::Timer4_Timer,
    &Form1::Timer5_Timer,  &Form1::Timer6_Timer,  &Form1::Timer7_Timer,  &Form1::Timer8_Timer,
    &Form1::Timer9_Timer,  &Form1::Timer10_Timer, &Form1::Timer11_Timer, &Form1::Timer12_Timer,
    &Form1::Timer13_Timer, &Form1::Timer14_Timer, &Form1::Timer15_Timer, &Form1::Timer16_Timer,
    &Form1::Timer17_Timer, &Form1::Timer18_Timer, &Form1::Timer19_Timer, &Form1::Timer20_Timer,
    &Form1::Timer21_Timer, &Form1::Timer22_Timer, &Form1::Timer23_Timer, &Form1::Timer24_Timer,
    &Form1::Timer25_Timer,
};

}  // namespace

Form1::Form1(platform::Window& window) : window_(window) {
  window_.onLoad([this] { Form_Load(); });
  window_.onKeyPress([this](std::int16_t& KeyAscii) { Form_KeyPress(KeyAscii); });
  // Timer numbers start at 1 and the table at 0, so timer 13 uses kTickHandlers[12],
  // Timer13_Timer. Each lambda captures its own member pointer by value.
  for (int timer = 1; timer <= 25; ++timer)
    Timer(timer).onTick([this, handler = kTickHandlers[timer - 1]] { (this->*handler)(); });
}

}  // namespace scene
