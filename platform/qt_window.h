#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <unordered_map>

#include "platform/frame_pacing.h"
#include "platform/pixels.h"
#include "platform/window.h"

namespace platform {

// The window on screen: shows the pictures of a Window, delivers its timer
// ticks in real time on the GUI thread and hands it the characters typed.
class QtWindow : public QWidget, private Picture::Observer {
 public:
  explicit QtWindow(const FormLayout& layout);
  ~QtWindow() override;

  Window& services() { return window_; }
  const PixelMapping& pixels() const { return pixels_; }

  // Raises the load event, then shows the window.
  void start();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void pictureMoved(const Picture& picture, const Rect& before) override;
  void invalidate(const Rect& rect);
  void wake();
  void present(Nanos now);
  void arm();
  const QPixmap& scaled(const Picture& picture, int width, int height);

  struct Scaled {
    QPixmap pixmap;
    int width = -1, height = -1;
  };

  std::chrono::steady_clock::time_point epoch_;
  Window window_;
  PixelMapping pixels_;  // of the screen the window is on
  QTimer wake_;
  bool delivering_ = false;
  QRegion dirty_;  // changed since the last frame
  FramePacing pacing_;
  std::unordered_map<std::string_view, QImage> bitmaps_;
  std::unordered_map<const Picture*, Scaled> scaled_;
};

}  // namespace platform
