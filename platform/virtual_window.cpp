#include "platform/virtual_window.h"

namespace platform {

VirtualWindow::VirtualWindow(const FormLayout& layout) : window_(layout, [this] { return now_; }) {}

void VirtualWindow::advance(Nanos by) {
  const Nanos until = now_ + by;
  Scheduler& scheduler = window_.scheduler();
  for (Timer* timer = scheduler.next(); timer && Scheduler::dueOf(*timer) <= until;
       timer = scheduler.next()) {
    now_ = Scheduler::dueOf(*timer);
    scheduler.fire(*timer, now_);
  }
  now_ = until;
}

}  // namespace platform
