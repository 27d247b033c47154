/*
 * Builds the pictures, timers and stacking list once from the layout, then passes the load and key
 * events to whichever handlers were set.
 */
#include "platform/window.h"

namespace platform {

Window::Window(const FormLayout& layout, std::function<Nanos()> clock)
    : layout_(layout.window), scheduler_(std::move(clock)) {
  pictures_.reserve(layout.pictures.size());
  for (const PictureLayout& picture : layout.pictures) pictures_.emplace_back(picture);
  for (const TimerLayout& timer : layout.timers)
    timers_.push_back(&scheduler_.add(timer.interval, timer.enabled));
  for (const ControlRef& control : layout.controls)
    if (control.kind == ControlKind::Image) stacking_.push_back(&image(control.number));
}

void Window::load() {
  // The flag keeps a second call from raising the event again.
  if (loaded_) return;
  loaded_ = true;
  if (load_) load_();
}

void Window::keyPress(std::int16_t keyAscii) {
  if (keyPress_) keyPress_(keyAscii);
}

}  // namespace platform
