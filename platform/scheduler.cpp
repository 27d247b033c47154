/*
 * Timers switch themselves on and off through their scheduler. It keeps the running ones in a list
 * ordered by when they were added, and delivers due ticks by picking the earliest, firing it and
 * moving its due time on by one period. A wake-up that comes more than kStall late first shifts
 * every running schedule.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace platform {

Timer::Timer(Scheduler& scheduler, int order, int interval)
    : scheduler_(scheduler), order_(order), interval_(interval), period_(std::chrono::milliseconds(interval)) {}

void Timer::setEnabled(bool enabled) {
  // Returning here leaves a running timer's due time untouched, so switching it on again inside a
  // handler does not restart its interval.
  if (enabled == enabled_) return;
  if (enabled)
    scheduler_.start(*this);
  else
    scheduler_.stop(*this);
}

Timer& Scheduler::add(int interval, bool enabled) {
  Timer& timer = timers_.emplace_back(Timer(*this, static_cast<int>(timers_.size()), interval));
  timer.setEnabled(enabled);
  return timer;
}

void Scheduler::start(Timer& timer) {
  timer.enabled_ = true;
  // Inside a handler, moment() is that tick's due time. A 1000 ms timer due at 5 s that switches
  // on a 10 ms timer makes it due at 5.010 s, whatever the real clock reads.
  timer.due_ = moment() + timer.period_;
  // Kept in the order the timers were added, so that ties go to the earlier one.
  const auto place = std::find_if(running_.begin(), running_.end(),
                                  [&](const Timer* t) { return t->order_ > timer.order_; });
  running_.insert(place, &timer);
  if (started_) started_();
}

void Scheduler::stop(Timer& timer) {
  timer.enabled_ = false;
  std::erase(running_, &timer);
}

void Scheduler::deliverDue(Nanos until) {
  // next() is read again after each tick because a handler may start or stop timers. For a 10 ms
  // timer due at d, with until at d + 35 ms, ticks come at d, d + 10, d + 20 and d + 30.
  for (Timer* timer = next(); timer && timer->due_ <= until; timer = next()) fire(*timer);
}

void Scheduler::wake(Nanos asked, Nanos now) {
  // Example: asked for 1000 ms and woken at 1400 ms, the lateness is 400 ms, over kStall. The
  // timer due at 1000 ms becomes due at 1400 ms and fires once instead of catching up.
  if (const Nanos late = now - asked; late > kStall) {
    for (Timer* timer : running_) timer->due_ += late;
    paused_ += late;
  }
  deliverDue(now);
}

void Scheduler::fire(Timer& timer) {
  ticking_ = timer.due_;
  if (fired_) fired_(timer, timer.due_);
  // The next due time counts from the due time, not from now, so a late tick does not push later
  // ones back.
  timer.due_ += timer.period_;
  if (timer.handler_) timer.handler_();
  ticking_.reset();
}

}  // namespace platform
