#pragma once

#include <cstdint>

#include "platform/window.h"

namespace scene {

// The window class Form1: its one field and its event handlers. It reaches its
// pictures and timers through the window's services, by their numbers.
class Form1 {
 public:
  // Binds the window's events to the handlers below.
  explicit Form1(platform::Window& window);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Ticks of the release schedule so far.
  std::int16_t ElapsedSeconds = 0;

  void Form_Load();
  void Form_KeyPress(std::int16_t& KeyAscii);

  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void Timer4_Timer();
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  void Timer8_Timer();
  void Timer9_Timer();
  void Timer10_Timer();
  void Timer11_Timer();
  void Timer12_Timer();
  void Timer13_Timer();
  void Timer14_Timer();
  void Timer15_Timer();
  void Timer16_Timer();
  void Timer17_Timer();
  void Timer18_Timer();
  void Timer19_Timer();
  void Timer20_Timer();
  void Timer21_Timer();
  void Timer22_Timer();
  void Timer23_Timer();
  void Timer24_Timer();
  void Timer25_Timer();

 private:
  platform::Picture& Image(int number) { return window_.image(number); }
  platform::Timer& Timer(int number) { return window_.timer(number); }
  // One tick of a motion timer: its pictures' steps, as its row says.
  void fall(int timer);

  platform::Window& window_;
};

}  // namespace scene
