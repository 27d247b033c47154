/*
 * Starts the program under test, finds its window, closes it and reports how it ended. The
 * constructor starts the clock before the process, so sinceStart never runs behind the program's
 * own clock. window waits for the start, then asks xdotool for this process's one visible window
 * captioned Form1. log gathers the merged output read so far.
 */
#include "program.h"

namespace e2e {

// Set by main from the command line before any test runs.
QString Program::path;

Program::Program() {
  // Standard error is merged into standard output, so log reads both as one stream.
  process_.setProcessChannelMode(QProcess::MergedChannels);
  bindToParent(process_);
  clock_.start();
  process_.start(path, {});
}

Program::~Program() {
  // A program still running is killed and waited for, so nothing outlives the test.
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished();
  }
}

std::optional<WId> Program::window(Millis timeout) {
  // No window is searched for if the process never started.
  if (!process_.waitForStarted()) return std::nullopt;
  // Of this process: a window of an earlier run may linger a moment.
  const Output found = run("xdotool",
                           {"search", "--sync", "--all", "--onlyvisible", "--pid",
                            QString::number(process_.processId()), "--name", "^Form1$"},
                           timeout);
  // xdotool prints each id on its own line; blank lines are dropped.
  const QStringList ids = found.out.split('\n', Qt::SkipEmptyParts);
  // No match, or more than one, gives no window.
  if (!found.ok() || ids.size() != 1) return std::nullopt;
  bool number = false;
  const WId id = ids.front().toULongLong(&number);
  return number ? std::optional(id) : std::nullopt;
}

bool Program::close(WId window) {
  // wmctrl takes the id in hexadecimal; for example, 60817415 becomes 0x3a00007.
  return run("wmctrl", {"-i", "-c", "0x" + QString::number(window, 16)}).ok();
}

bool Program::exitsCleanly(Millis timeout) {
  if (process_.state() != QProcess::NotRunning &&
      !process_.waitForFinished(static_cast<int>(timeout.count())))
    return false;
  // A crash and a nonzero status both count as unclean.
  return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString Program::log() {
  // readAll consumes what it reads, so the output is kept here to be shown in full again by later
  // calls.
  log_ += QString::fromLocal8Bit(process_.readAll());
  QString state = process_.state() == QProcess::NotRunning
                      ? QString("ended (%1, status %2)")
                            .arg(process_.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed")
                            .arg(process_.exitCode())
                      : QString("running");
  return path + " " + state + (log_.isEmpty() ? QString() : ", output:\n" + log_);
}

}  // namespace e2e
