#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

using Nanos = std::chrono::nanoseconds;

class Scheduler;

// An interval timer; its ticks come from the scheduler that made it.
class Timer {
 public:
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  // The interval counts from the moment the timer is switched on: inside a tick
  // handler, that tick's due time, so that timers started by one schedule keep
  // in step with it. Switching on a timer that already runs changes nothing.
  void setEnabled(bool enabled);
  void onTick(std::function<void()> handler) { handler_ = std::move(handler); }

 private:
  friend class Scheduler;
  Timer(Scheduler& scheduler, int order, int interval);

  Scheduler& scheduler_;
  int order_;  // place among the scheduler's timers
  int interval_;
  Nanos period_;
  bool enabled_ = false;
  Nanos due_{};
  std::function<void()> handler_;
};

// Keeps the due times of its timers and delivers their ticks one at a time,
// earliest first (ties in the order the timers were added). The clock it reads
// is its owner's: real time in the window, a hand-driven one in tests.
class Scheduler {
 public:
  // A driver woken later than this after the moment it asked for was stalled
  // (stopped, or starved by a busy machine). A quarter second is well beyond
  // the lateness of an ordinary busy moment, which is caught up in time order;
  // past it the user has seen the scene freeze, and it resumes where it froze
  // rather than jumping ahead or bursting.
  static constexpr Nanos kStall = std::chrono::milliseconds(250);

  explicit Scheduler(std::function<Nanos()> clock) : clock_(std::move(clock)) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Timer& add(int interval, bool enabled);

  // The running timer whose tick is due first, or null when none runs.
  Timer* next() const {
    return next([](const Timer&) { return true; });
  }
  // The same among the timers that `eligible` accepts.
  template <class Eligible>
  Timer* next(Eligible eligible) const {
    Timer* first = nullptr;
    for (Timer* timer : running_)
      if ((!first || timer->due_ < first->due_) && eligible(*timer)) first = timer;
    return first;
  }
  static Nanos dueOf(const Timer& timer) { return timer.due_; }

  // Delivers every tick due by `until`, one at a time, earliest first, ties in
  // timer order; a tick that a handler makes due by then is delivered too.
  void deliverDue(Nanos until);
  // The same for a driver that asked to be woken at `asked` and was woken at
  // `now`: after a stall the scene's clock stands still for the lateness, so
  // every running timer's schedule moves by that much first.
  void wake(Nanos asked, Nanos now);
  // How long the scene's clock has stood still, in all.
  Nanos paused() const { return paused_; }

  Nanos now() const { return clock_(); }
  // The time of what is being handled: inside a tick, its due time.
  Nanos moment() const { return ticking_ ? *ticking_ : now(); }

  // Told whenever a timer is switched on, so that a driver can wake earlier.
  void onStarted(std::function<void()> started) { started_ = std::move(started); }
  // Told of every tick before its handler runs, with the time it was due.
  void onFire(std::function<void(const Timer&, Nanos due)> fired) { fired_ = std::move(fired); }

 private:
  friend class Timer;
  void start(Timer& timer);
  void stop(Timer& timer);
  void fire(Timer& timer);

  std::function<Nanos()> clock_;
  std::function<void()> started_;
  std::function<void(const Timer&, Nanos)> fired_;
  std::optional<Nanos> ticking_;  // due time of the tick being delivered
  Nanos paused_{0};
  std::deque<Timer> timers_;  // stable addresses
  std::vector<Timer*> running_;
};

}  // namespace platform
