/*
 * Helpers for the tests' child processes and for waiting. run and Program both use bindToParent,
 * so no child outlives the test process. pause lets time pass while the Qt event loop keeps
 * turning, and waitUntil polls its check through pause.
 */
#include "process.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace e2e {

void bindToParent(QProcess& process, int signal) {
  // Read in the parent before the fork, so the child can compare it with its own parent.
  const pid_t parent = getpid();
  process.setChildProcessModifier([parent, signal] {
    // Runs in the child between fork and exec, and asks the kernel to send the signal when the
    // parent dies.
    prctl(PR_SET_PDEATHSIG, signal);
    // The parent may have gone before the line above took effect.
    if (getppid() != parent) _exit(127);
  });
}

Output run(const QString& program, const QStringList& arguments, Millis timeout) {
  Output result;
  QProcess process;
  bindToParent(process);
  process.start(program, arguments);
  // A program that cannot start leaves finished false and exit code -1, with the reason in err.
  if (!process.waitForStarted(static_cast<int>(timeout.count()))) {
    result.err = program + ": " + process.errorString();
    return result;
  }
  result.finished = process.waitForFinished(static_cast<int>(timeout.count()));
  // On timeout the process is killed and reaped, and finished stays false, so ok() fails.
  if (!result.finished) {
    process.kill();
    process.waitForFinished();
  }
  // A crash, including the kill at the deadline, reports -1.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

bool waitUntil(const std::function<bool()>& check, Millis timeout, Millis interval) {
  const QDeadlineTimer deadline(timeout.count());
  for (;;) {
    if (check()) return true;
    // Checked once more after the deadline, so a condition reached during the last pause still
    // counts.
    if (deadline.hasExpired()) return check();
    pause(interval);
  }
}

void pause(Millis duration) {
  const QDeadlineTimer deadline(duration.count());
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Events run for up to 5 ms, then the thread sleeps at most 5 ms more, never past the
    // deadline. A duration of zero still turns the loop once.
    QThread::msleep(
        static_cast<unsigned long>(std::min<qint64>(5, std::max<qint64>(0, deadline.remainingTime()))));
  } while (!deadline.hasExpired());
}

}  // namespace e2e
