#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <unordered_map>

#include "platform/driver.h"
#include "platform/pixels.h"
#include "platform/window.h"

namespace platform {

// The window on screen: shows the pictures of a Window, and lets a Driver
// deliver its timer ticks in real time on the GUI thread and hand it the
// characters typed.
class QtWindow : public QWidget, private Driver::Host {
 public:
  explicit QtWindow(const FormLayout& layout);

  Window& services() { return window_; }
  const Driver& driver() const { return driver_; }
  const PixelMapping& pixels() const { return pixels_; }

  // Raises the load event, then shows the window.
  void start();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void wakeAt(std::optional<Nanos> at) override;
  bool invalidate(const Rect& rect) override;
  void present() override;
  const QPixmap& scaled(const Picture& picture, int width, int height);

  struct Scaled {
    QPixmap pixmap;
    int width = -1, height = -1;
  };

  std::chrono::steady_clock::time_point epoch_;
  Window window_;
  PixelMapping pixels_;  // of the screen the window is on
  QTimer wake_;
  QRegion dirty_;  // changed since the last frame
  std::unordered_map<std::string_view, QImage> bitmaps_;
  std::unordered_map<const Picture*, Scaled> scaled_;
  Driver driver_;  // last: it watches the pictures and arms wake_
};

}  // namespace platform
