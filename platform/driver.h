#pragma once

#include <cstdint>
#include <optional>

#include "platform/frame_pacing.h"
#include "platform/window.h"

namespace platform {

// Runs a Window in real time: wakes for its ticks as the frame pacing says,
// delivers every tick due by then, hands it the characters typed, and has what
// changed in sight shown once a frame. The screen and the one wake-up timer are
// the host's, and the clock is the window's, so a test drives the very same
// driver on a clock of its own.
class Driver : private Picture::Observer {
 public:
  class Host {
   public:
    // Arms the one wake-up for the moment given, or disarms it.
    virtual void wakeAt(std::optional<Nanos> at) = 0;
    // Marks a rectangle to be drawn again; false when no part of it is in sight.
    virtual bool invalidate(const Rect& rect) = 0;
    // Shows what was marked.
    virtual void present() = 0;

   protected:
    ~Host() = default;
  };

  Driver(Window& window, Nanos frame, Host& host);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Begins waking, once the window has been loaded.
  void start();
  // The wake-up asked for has come.
  void wake();
  // A character typed: every tick due by now is delivered before it.
  void keyPress(std::int16_t keyAscii);

  Nanos frame() const { return pacing_.frame; }
  // Wake-ups so far, for the benchmark.
  long wakes() const { return wakes_; }
  // The last moment by which every due tick was delivered.
  Nanos deliveredUpTo() const { return pacing_.lastWake; }

 private:
  void pictureMoved(const Picture& picture, const Rect& before) override;
  void deliver(Nanos now);
  void present(Nanos now);
  void arm();

  Window& window_;
  Host& host_;
  FramePacing pacing_;
  bool started_ = false;
  bool handling_ = false;      // inside a wake-up or a key: it arms once at the end
  bool frameWaiting_ = false;  // something in sight changed since the last frame
  bool active_ = false;        // an event that ends the quiet, not yet timed
  std::optional<Nanos> asked_;  // the wake-up armed
  long wakes_ = 0;
};

}  // namespace platform
