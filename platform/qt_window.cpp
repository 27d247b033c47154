#include "platform/qt_window.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <algorithm>

#include "platform/resource_path.h"

namespace platform {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

Nanos frameInterval(const QScreen* screen) {
  const double refreshRate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
  return std::chrono::duration_cast<Nanos>(std::chrono::duration<double>(1 / refreshRate));
}

}  // namespace

QtWindow::QtWindow(const FormLayout& layout)
    : epoch_(std::chrono::steady_clock::now()),
      window_(layout, [this] { return Nanos(std::chrono::steady_clock::now() - epoch_); }),
      pixels_(logicalDpiX(), logicalDpiY()),
      driver_(window_, frameInterval(screen()), *this) {
  setWindowTitle(text(layout.window.caption));
  setWindowIcon(QIcon(resourcePath(layout.window.icon, ".ico")));
  // Every pixel is painted here, the background included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);

  resize(pixels_.width(layout.window.clientWidth), pixels_.height(layout.window.clientHeight));

  for (Picture* picture : window_.stackingOrder()) {
    auto& bitmap = bitmaps_[picture->bitmap()];
    if (bitmap.isNull())
      bitmap = QImage(resourcePath(picture->bitmap(), ".bmp")).convertToFormat(QImage::Format_RGB32);
  }

  // One precise wake-up for the driver: Qt would make a 1000 ms timer coarse,
  // up to 5 % off.
  wake_.setTimerType(Qt::PreciseTimer);
  wake_.setSingleShot(true);
  connect(&wake_, &QTimer::timeout, this, [this] { driver_.wake(); });
}

void QtWindow::start() {
  window_.load();
  show();
  driver_.start();
}

void QtWindow::wakeAt(std::optional<Nanos> at) {
  if (!at) {
    wake_.stop();
    return;
  }
  // Rounded up: waking a moment early would deliver nothing.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*at - window_.scheduler().now());
  wake_.start(std::max(wait, std::chrono::milliseconds(0)));
}

bool QtWindow::invalidate(const Rect& rect) {
  const auto at = pixels_.onClient(rect, width(), height());
  if (!at) return false;
  dirty_ += QRect(at->x, at->y, at->width, at->height);
  return true;
}

void QtWindow::present() {
  update(dirty_);
  dirty_ = QRegion();
}

bool QtWindow::event(QEvent* event) {
  // Another screen may have another resolution: the pictures land elsewhere.
  if (event->type() == QEvent::ScreenChangeInternal) {
    pixels_ = PixelMapping(logicalDpiX(), logicalDpiY());
    update();
  }
  return QWidget::event(event);
}

void QtWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const Rgb background = window_.layout().background;
  const QColor white(background.red, background.green, background.blue);
  for (const QRect& rect : event->region()) painter.fillRect(rect, white);

  for (const Picture* picture : window_.stackingOrder()) {
    const auto at = pixels_.onClient(picture->rect(), width(), height());
    if (!at) continue;
    if (!event->region().intersects(QRect(at->x, at->y, at->width, at->height))) continue;
    painter.drawPixmap(at->x, at->y, scaled(*picture, at->width, at->height));
  }
}

const QPixmap& QtWindow::scaled(const Picture& picture, int width, int height) {
  Scaled& entry = scaled_[&picture];
  if (entry.width != width || entry.height != height) {
    const QImage& bitmap = bitmaps_[picture.bitmap()];
    if (picture.stretch()) {
      // Nearest neighbour: hard edges stay hard.
      entry.pixmap = QPixmap::fromImage(
          bitmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
      entry.pixmap = QPixmap(width, height);
      entry.pixmap.fill(Qt::white);
      QPainter(&entry.pixmap).drawImage(0, 0, bitmap);
    }
    entry.width = width;
    entry.height = height;
  }
  return entry.pixmap;
}

void QtWindow::keyPressEvent(QKeyEvent* event) {
  // Each character the press yields; a key that yields none sends nothing.
  for (const QChar c : event->text()) driver_.keyPress(static_cast<std::int16_t>(c.unicode()));
}

// Tab is a character like any other here, not a focus move.
bool QtWindow::focusNextPrevChild(bool) { return false; }

}  // namespace platform
