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
  // A timer that falls further behind than this skips the ticks it missed
  // rather than delivering them in one burst (after a suspend, say).
  static constexpr Nanos kMaxCatchUp = std::chrono::seconds(1);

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
  // Delivers the due tick of `timer` (from next()); `now` is the time of delivery.
  void fire(Timer& timer, Nanos now);

  Nanos now() const { return clock_(); }
  // Told whenever a timer is switched on, so that a driver can wake earlier.
  void onStarted(std::function<void()> started) { started_ = std::move(started); }
  // Told of every tick before its handler runs, with the time it was due.
  void onFire(std::function<void(const Timer&, Nanos due)> fired) { fired_ = std::move(fired); }

 private:
  friend class Timer;
  void start(Timer& timer);
  void stop(Timer& timer);

  Nanos moment() const { return ticking_ ? *ticking_ : now(); }

  std::function<Nanos()> clock_;
  std::function<void()> started_;
  std::function<void(const Timer&, Nanos)> fired_;
  std::optional<Nanos> ticking_;  // due time of the tick being delivered
  std::deque<Timer> timers_;  // stable addresses
  std::vector<Timer*> running_;
};

}  // namespace platform
