/*
 * Runs a Window in real time. It observes every picture in the stacking order, and each wake-up or
 * key press delivers the due ticks, shows a waiting frame when the pacing allows, then re-arms the
 * host's single wake-up. While handling_ is set, picture moves and timers switched on only record
 * their effect, and the call arms once at its end.
 */
#include "platform/driver.h"

namespace platform {

Driver::Driver(Window& window, Nanos frame, Host& host) : window_(window), host_(host), pacing_{frame} {
  for (Picture* picture : window_.stackingOrder()) picture->setObserver(this);
  // A timer switched on ends the quiet; outside a wake-up or key it re-arms at once so its first
  // tick is woken for.
  window_.scheduler().onStarted([this] {
    active_ = true;
    if (!handling_) arm();
  });
}

Driver::~Driver() {
  window_.scheduler().onStarted(nullptr);
  for (Picture* picture : window_.stackingOrder()) picture->setObserver(nullptr);
}

void Driver::start() {
  started_ = true;
  const Nanos now = window_.scheduler().now();
  pacing_.lastWake = pacing_.lastActivity = now;
  arm();
}

void Driver::wake() {
  ++wakes_;
  handling_ = true;
  const Nanos now = window_.scheduler().now();
  deliver(now);
  present(now);
  handling_ = false;
  arm();
}

void Driver::keyPress(std::int16_t keyAscii) {
  handling_ = true;
  const Nanos now = window_.scheduler().now();
  // Ticks due before the key came stay before it.
  deliver(now);
  active_ = true;
  window_.keyPress(keyAscii);
  present(now);
  handling_ = false;
  arm();
}

void Driver::deliver(Nanos now) {
  Scheduler& scheduler = window_.scheduler();
  // With a wake-up armed, the scheduler is given that armed moment along with now; with none
  // armed, the ticks due by now are delivered.
  if (asked_)
    scheduler.wake(*asked_, now);
  else
    scheduler.deliverDue(now);
  pacing_.lastWake = now;
}

void Driver::present(Nanos now) {
  if (!frameWaiting_ || !pacing_.frameDue(now)) return;
  host_.present();
  frameWaiting_ = false;
  pacing_.lastFrame = now;
}

void Driver::arm() {
  if (!started_) return;
  // Activity seen since the last arm is timed here, which restarts the one-second countdown to
  // quiet in FramePacing.
  if (active_) {
    pacing_.lastActivity = window_.scheduler().now();
    active_ = false;
  }
  asked_ = pacing_.nextWake(window_.scheduler(), frameWaiting_);
  host_.wakeAt(asked_);
}

void Driver::pictureMoved(const Picture& picture, const Rect& before) {
  // Both: where it was must be cleared, where it is drawn.
  const bool wasInSight = host_.invalidate(before);
  // A move wholly out of sight, before and after, neither waits for a frame nor ends the quiet.
  if (host_.invalidate(picture.rect()) || wasInSight) {
    frameWaiting_ = true;
    active_ = true;
  }
  if (!handling_) arm();
}

}  // namespace platform
