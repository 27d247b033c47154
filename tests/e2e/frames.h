#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWindow>
#include <optional>
#include <vector>

namespace e2e {

// What the screen shows of a window's client area, as 0xffRRGGBB pixels.
QImage grab(WId window);

// A bitmap of the program's resources as the program draws it at that pixel
// size: stretched, nearest neighbour.
QImage picture(const QString& bitmap, QSize size);

// Whether the frame shows every pixel of the picture with its top-left corner
// at the point; parts outside the frame or covered are not looked at.
bool showsAt(const QImage& frame, const QImage& picture, QPoint at, const QRect& covered = QRect());

// Each place the picture shows at, pixel for pixel. Whole, unless clipped
// allows parts of it to lie outside the frame, and parts covered by another
// picture are not looked at; at least an eighth of its non-white pixels must
// be in sight.
std::vector<QPoint> find(const QImage& frame, const QImage& picture, bool clipped = false,
                         const QRect& covered = QRect());

// The bounds of the pixels that are not white, outside the area given; empty
// when there are none.
QRect nonWhite(const QImage& frame, const QRect& except = QRect());

// Keeps a frame for a look after a failure; returns where it went.
QString keep(const QImage& frame, const QString& name);

}  // namespace e2e
