#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

#include "program.h"

// For messages and values in failures.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace e2e {

// The client area at 96 dpi, and the figure (Image1) where it stands at start.
const QSize kClient(598, 563);
const QRect kFigure(272, 400, 89, 81);

// A fresh run of the program, with its window in sight.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto found = program.window();
    ASSERT_TRUE(found) << "no window captioned Form1 in sight; " << program.log();
    window = *found;
  }

  // Gives the window the keyboard, as a click on it would.
  bool activate() {
    return run("xdotool", {"windowactivate", "--sync", QString::number(window)}).ok() &&
           run("xdotool", {"getactivewindow"}).out.trimmed().toULongLong() == window;
  }

  // Presses and releases the keys one after another, as xdotool names them.
  bool press(const QStringList& keys) { return run("xdotool", QStringList{"key"} + keys).ok(); }

  Program program;
  WId window = 0;
};

}  // namespace e2e
