#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QWindow>
#include <optional>

#include "process.h"

namespace e2e {

// The program under test, started afresh in the X session; killed at the end
// if still running.
class Program {
 public:
  // Where it is built; set from the command line.
  static QString path;

  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Time since just before the start: the program's own clock begins later,
  // so whatever it shows at a moment measured here it shows by its clock no later.
  Millis sinceStart() const { return Millis(clock_.elapsed()); }

  // Its top-level window captioned "Form1", once mapped.
  std::optional<WId> window(Millis timeout = 30s);

  // Asks the window manager to close the window, as its close button does.
  bool close(WId window);

  // Whether it ends within the time, with status 0.
  bool exitsCleanly(Millis timeout);

  // Its diagnostics so far, for failure messages.
  QString log();

 private:
  QProcess process_;
  QElapsedTimer clock_;
  QString log_;
};

}  // namespace e2e
