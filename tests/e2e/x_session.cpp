#include "x_session.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <stdexcept>

#include "process.h"

namespace e2e {

namespace {

constexpr int kStartTimeoutMs = 30'000;
// Xvfb that finds no display to take tries them all, some 60,000, in seconds.
constexpr int kDisplayTimeoutMs = 10'000;
constexpr qsizetype kKeptErrorBytes = 8192;

// What a server's diagnostics come to, in one line: X servers explain a fatal
// error on the line after "Fatal server error:".
QString gist(const QByteArray& diagnostics) {
  QStringList lines;
  for (QString line : QString::fromLocal8Bit(diagnostics).split('\n')) {
    line = line.remove("(EE)").simplified();
    if (!line.isEmpty()) lines.append(line);
  }
  const qsizetype fatal = lines.indexOf("Fatal server error:");
  if (fatal >= 0 && fatal + 1 < lines.size()) return lines[fatal + 1];
  return lines.isEmpty() ? QString() : lines.back();
}

// One line, whatever the process printed.
[[noreturn]] void fail(const QString& what, const QByteArray& diagnostics) {
  const QString why = gist(diagnostics);
  throw std::runtime_error((why.isEmpty() ? what : what + ": " + why).toStdString());
}

[[noreturn]] void fail(const QString& what, QProcess& process) { fail(what, process.readAllStandardError()); }

void stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
  }
}

}  // namespace

XSession::XSession() {
  try {
    start();
  } catch (...) {
    stop(windowManager_);
    stop(server_);
    throw;
  }
}

void XSession::start() {
  // Else Xvfb tries every display in turn before it gives up.
  const QString sockets = "/tmp/.X11-unix";
  if (QDir(sockets).exists() && access(sockets.toLocal8Bit().constData(), W_OK | X_OK) != 0)
    fail("Xvfb cannot make its socket: " + sockets + " is not writable", QByteArray());

  // The server writes its display number to the given descriptor once it
  // takes connections: here its standard output.
  server_.setProgram("Xvfb");
  // Without -noreset it starts afresh whenever its last client leaves, and
  // refuses the clients that come meanwhile: the window manager among them.
  server_.setArguments(
      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
  // Left to itself it removes its lock file and socket.
  bindToParent(server_, SIGTERM);
  server_.start();
  if (!server_.waitForStarted(kStartTimeoutMs))
    fail("Xvfb does not start: " + server_.errorString(), server_);
  const QDeadlineTimer deadline(kDisplayTimeoutMs);
  QByteArray number, diagnostics;
  while (!number.contains('\n')) {
    if (deadline.hasExpired() || server_.state() != QProcess::Running) {
      diagnostics += server_.readAllStandardError();
      fail("Xvfb gives no display", diagnostics);
    }
    server_.waitForReadyRead(100);
    number += server_.readAllStandardOutput();
    // It may say the same thing for each display it tries: the last words tell.
    diagnostics = (diagnostics + server_.readAllStandardError()).right(kKeptErrorBytes);
  }
  display_ = ":" + QString::fromLatin1(number.trimmed());
  qputenv("DISPLAY", display_.toLatin1());

  // No session manager: the window manager alone, as Debian sets it up, not
  // as the user may have.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", home_.path());
  windowManager_.setProcessEnvironment(environment);
  windowManager_.setProgram("openbox");
  windowManager_.setArguments({"--sm-disable"});
  bindToParent(windowManager_);
  windowManager_.start();
  if (!windowManager_.waitForStarted(kStartTimeoutMs))
    fail("openbox does not start: " + windowManager_.errorString(), windowManager_);
  Output manager;
  const bool managing = waitUntil(
      [&] {
        windowManager_.waitForFinished(0);  // notices an early end
        if (windowManager_.state() == QProcess::NotRunning)
          fail(QString("openbox ended with status %1").arg(windowManager_.exitCode()), windowManager_);
        manager = run("wmctrl", {"-m"}, 10s);
        return manager.out.contains("Name: Openbox");
      },
      Millis(kStartTimeoutMs), 100ms);
  if (!managing)
    fail("openbox does not take over the display " + display_ + "; wmctrl -m says: " + manager.out +
             manager.err,
         windowManager_);
}

XSession::~XSession() {
  stop(windowManager_);
  stop(server_);
}

}  // namespace e2e
