/*
 * Runs a Window on a counter clock. advance delivers ticks on time, and stall jumps the clock and
 * reports the jump as a late wake-up.
 */
#include "platform/virtual_window.h"

namespace platform {

VirtualWindow::VirtualWindow(const FormLayout& layout) : window_(layout, [this] { return clock_; }) {}

void VirtualWindow::advance(Nanos by) {
  clock_ += by;
  window_.scheduler().deliverDue(clock_);
}

void VirtualWindow::stall(Nanos by) {
  Scheduler& scheduler = window_.scheduler();
  const Timer* waitedFor = scheduler.next();
  clock_ += by;
  // With no running timer, nothing was being waited for, so nothing fires.
  if (waitedFor) scheduler.wake(Scheduler::dueOf(*waitedFor), clock_);
}

}  // namespace platform
