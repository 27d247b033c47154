#include "platform/window.h"

namespace platform {

Window::Window(const FormSpec& spec, std::function<Nanos()> clock)
    : spec_(spec.window), scheduler_(std::move(clock)) {
  pictures_.reserve(spec.pictures.size());
  for (const PictureSpec& picture : spec.pictures) pictures_.emplace_back(picture);
  for (const TimerSpec& timer : spec.timers)
    timers_.push_back(&scheduler_.add(timer.interval, timer.enabled));
  for (const ControlRef& control : spec.controls)
    if (control.kind == ControlKind::Image) stacking_.push_back(&image(control.number));
}

void Window::load() {
  if (loaded_) return;
  loaded_ = true;
  if (load_) load_();
}

void Window::keyPress(std::int16_t keyAscii) {
  if (keyPress_) keyPress_(keyAscii);
}

}  // namespace platform
