/*
 * Compares grabbed frames of the window with the program's bitmaps, pixel for pixel. grab and
 * picture both return 32-bit RGB images, so pixels compare as plain integers. showsAt checks one
 * known place, while find searches every place the picture could lie: first it narrows them to the
 * bounds nonWhite reports, then for each place it tries the coloured pixels from Rows, needing
 * enough of them in sight, and the white ones only after that. A covered rectangle, such as the
 * figure standing in front, is left out of every comparison.
 */
#include "frames.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace e2e {

namespace {

// White counts as background: nonWhite skips it, and Rows checks such pixels only after the
// coloured ones.
const QRgb kWhite = qRgb(255, 255, 255);

struct Pixel {
  int x;
  QRgb colour;
};

// A picture's pixels by row, those that are not white apart from the white
// ones: looked at first, they give a picture at the wrong place away at once.
struct Rows {
  // Both are indexed by the picture's row y, and each row lists its pixels in column order.
  std::vector<std::vector<Pixel>> coloured, white;
  // The number of non-white pixels; find needs an eighth of these in sight, and at least one.
  qsizetype colouredCount = 0;

  explicit Rows(const QImage& picture)
      : coloured(static_cast<std::size_t>(picture.height())), white(coloured.size()) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb colour = picture.pixel(x, y);
        (colour == kWhite ? white : coloured)[static_cast<std::size_t>(y)].push_back({x, colour});
        // Each pixel goes into exactly one of the two lists, so together they cover the picture
        // once.
        if (colour != kWhite) ++colouredCount;
      }
  }
};

// Compares the pixels of the given rows in sight; counts the coloured ones.
bool same(const QImage& frame, const std::vector<std::vector<Pixel>>& rows, QPoint at, int firstRow,
          int endRow, const QRect& covered, qsizetype& seen) {
  // Rows from firstRow up to endRow must lie inside the frame, because scan lines are read without
  // a check; the caller clips them.
  for (int y = firstRow; y < endRow; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(at.y() + y));
    for (const Pixel& p : rows[static_cast<std::size_t>(y)]) {
      const int x = at.x() + p.x;
      // Pixels outside the frame's width or inside the covered area are skipped and not counted;
      // the first mismatch ends the comparison.
      if (x < 0 || x >= frame.width() || covered.contains(x, at.y() + y)) continue;
      if (line[x] != p.colour) return false;
      ++seen;
    }
  }
  return true;
}

}  // namespace

QImage grab(WId window) {
  // Converted to RGB32 so that its pixels compare directly with those of picture().
  return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage picture(const QString& bitmap, QSize size) {
  // Scaled to the exact pixel size given, ignoring the aspect ratio, with nearest-neighbour
  // sampling.
  return QImage(":/assets/" + bitmap + ".bmp")
      .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

bool showsAt(const QImage& frame, const QImage& picture, QPoint at, const QRect& covered) {
  // Only the part that overlaps the frame is checked; a picture lying wholly outside the frame
  // returns true.
  const QRect seen = QRect(at, picture.size()) & frame.rect();
  for (int y = seen.top(); y <= seen.bottom(); ++y)
    for (int x = seen.left(); x <= seen.right(); ++x)
      if (!covered.contains(x, y) && frame.pixel(x, y) != picture.pixel(x - at.x(), y - at.y())) return false;
  return true;
}

std::vector<QPoint> find(const QImage& frame, const QImage& picture, bool clipped, const QRect& covered) {
  const Rows rows(picture);
  // For example, 400 coloured pixels need 50 in sight, and a picture with fewer than 8 needs one.
  const qsizetype enough = std::max<qsizetype>(1, rows.colouredCount / 8);
  const int w = picture.width(), h = picture.height();
  // When clipped, the top-left may be as far out as 1-w, 1-h, which still leaves one pixel on the
  // frame. Otherwise the whole picture must fit: a 38-wide picture in a 598-wide frame can start
  // at x 0 to 560.
  QRect places = clipped ? QRect(QPoint(1 - w, 1 - h), QPoint(frame.width() - 1, frame.height() - 1))
                         : QRect(QPoint(0, 0), QPoint(frame.width() - w, frame.height() - h));
  // A coloured pixel in sight lands on one: the picture overlaps their bounds.
  const QRect coloured = nonWhite(frame, covered);
  if (coloured.isEmpty()) return {};
  // For example, coloured pixels at x 100 to 120 and a 38-wide picture leave lefts 63 to 120.
  places &= QRect(coloured.topLeft() - QPoint(w - 1, h - 1), coloured.bottomRight());
  std::vector<QPoint> found;
  for (int top = places.top(); top <= places.bottom(); ++top) {
    // Rows above or below the frame are left out; for example, a top of -10 starts at row 10.
    const int firstRow = std::max(0, -top), endRow = std::min(h, frame.height() - top);
    for (int left = places.left(); left <= places.right(); ++left) {
      const QPoint at(left, top);
      qsizetype seen = 0, ignored = 0;
      // White pixels are compared only once the coloured ones match with enough in sight, and they
      // do not count toward that number.
      if (same(frame, rows.coloured, at, firstRow, endRow, covered, seen) && seen >= enough &&
          same(frame, rows.white, at, firstRow, endRow, covered, ignored))
        found.push_back(at);
    }
  }
  return found;
}

QRect nonWhite(const QImage& frame, const QRect& except) {
  // The union starts from an empty rectangle, so the first non-white pixel sets the bounds.
  QRect bounds;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x)
      if (line[x] != kWhite && !except.contains(x, y)) bounds |= QRect(x, y, 1, 1);
  }
  return bounds;
}

QString keep(const QImage& frame, const QString& name) {
  // Saved as PNG under the given name in the working directory.
  const QString path = QDir::current().absoluteFilePath(name + ".png");
  frame.save(path);
  return path;
}

}  // namespace e2e
