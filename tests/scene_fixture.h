#pragma once

#include <chrono>

#include "platform/virtual_window.h"
#include "scene/form1.h"
#include "scene/layout.h"

// Form1 on the virtual clock, loaded as at start-up.
struct Scene {
  platform::VirtualWindow clock{scene::layout::kForm1};
  scene::Form1 form{clock.services()};

  Scene() { clock.services().load(); }

  platform::Picture& image(int number) { return clock.services().image(number); }
  platform::Timer& timer(int number) { return clock.services().timer(number); }
  void advance(std::chrono::milliseconds by) { clock.advance(by); }
  // To a moment measured from start.
  void advanceTo(std::chrono::milliseconds at) {
    clock.advance(at - std::chrono::duration_cast<std::chrono::milliseconds>(clock.now()));
  }
};
