/*
 * Builds a PNG review sheet: each layout bitmap is drawn, turned into a QImage, and also stretched
 * to the size its picture has on the window. Both images are enlarged by the zoom factor and
 * placed side by side under a label. The cells are laid out in rows that wrap at a fixed sheet
 * width, then painted onto one image and saved.
 */
#include "sheet.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <stdexcept>

#include "artwork.h"
#include "scene/layout.h"

namespace bitmaps {
namespace {

// Picture sizes in the layout are in twips, 15 to a pixel, so 1500 twips becomes 100 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kLabelHeight = 22, kMargin = 12, kSheetWidth = 2200;

QImage toImage(const Canvas& canvas) {
  // Canvas pixels are copied one by one through qRgb into an opaque RGB32 image.
  QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb p = canvas.at(x, y);
      image.setPixel(x, y, qRgb(p.red, p.green, p.blue));
    }
  return image;
}

// The size of the first picture that shows the bitmap, as the window shows it.
QSize onScreenSize(const scene::layout::Bitmap& bitmap) {
  // The first picture naming the bitmap wins; a bitmap no picture uses falls back to its own size.
  for (const auto& picture : scene::layout::kPictures)
    if (picture.bitmap == bitmap.name)
      return {static_cast<int>(picture.width) / kTwipsPerPixel, static_cast<int>(picture.height) / kTwipsPerPixel};
  return {bitmap.width, bitmap.height};
}

QImage enlarged(const QImage& image, int zoom) {
  // FastTransformation scales by nearest neighbour, so each pixel stays a sharp zoom-by-zoom
  // square.
  return image.scaled(image.width() * zoom, image.height() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct Cell {
  QString label;
  QImage drawn, shown;
  int width() const { return drawn.width() + kMargin + shown.width(); }
  int height() const { return kLabelHeight + std::max(drawn.height(), shown.height()); }
};

}  // namespace

void writeReviewSheet(const std::filesystem::path& png, int zoom) {
  std::vector<Cell> cells;
  for (const auto& bitmap : scene::layout::kBitmaps) {
    const QImage drawn = toImage(drawBitmap(bitmap));
    const QSize screen = onScreenSize(bitmap);
    // Stretching ignores aspect ratio, as the window does when it fills the picture's box.
    const QImage shown = drawn.scaled(screen, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    cells.push_back({QString("%1  %2x%3, on screen %4x%5")
                         .arg(QString::fromUtf8(bitmap.name.data(), static_cast<qsizetype>(bitmap.name.size())))
                         .arg(bitmap.width)
                         .arg(bitmap.height)
                         .arg(screen.width())
                         .arg(screen.height()),
                     enlarged(drawn, zoom), enlarged(shown, zoom)});
  }

  // Fill rows left to right, wrapping at the sheet width.
  std::vector<QPoint> at;
  int x = kMargin, y = kMargin, rowHeight = 0, sheetWidth = 0;
  for (const Cell& cell : cells) {
    // The x > kMargin test keeps a cell that is wider than the sheet on a row of its own instead
    // of opening an empty row before it.
    if (x > kMargin && x + cell.width() > kSheetWidth) {
      x = kMargin;
      // Rows are separated by two margins, while cells in a row are spaced three margins apart,
      // set on the next lines.
      y += rowHeight + 2 * kMargin;
      rowHeight = 0;
    }
    at.emplace_back(x, y);
    x += cell.width() + 3 * kMargin;
    // x already includes the trailing gap, so the sheet keeps three margins of padding at its
    // right edge.
    sheetWidth = std::max(sheetWidth, x);
    rowHeight = std::max(rowHeight, cell.height());
  }

  // The height is the last row's top plus its tallest cell plus one margin.
  QImage sheet(sheetWidth, y + rowHeight + kMargin, QImage::Format_RGB32);
  sheet.fill(QColor(200, 210, 230));
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    painter.setPen(Qt::black);
    // The text baseline sits 6 pixels above the images, inside the label band.
    painter.drawText(at[i] + QPoint(0, kLabelHeight - 6), cell.label);
    painter.drawImage(at[i] + QPoint(0, kLabelHeight), cell.drawn);
    painter.drawImage(at[i] + QPoint(cell.drawn.width() + kMargin, kLabelHeight), cell.shown);
  }
  painter.end();
  // A failed save throws runtime_error, which main reports with exit status 1.
  if (!sheet.save(QString::fromStdString(png.string()), "PNG"))
    throw std::runtime_error("cannot write " + png.string());
}

}  // namespace bitmaps
