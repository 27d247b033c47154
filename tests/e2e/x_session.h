#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace e2e {

// A private X server (Xvfb) on a free display, with a window manager (openbox)
// on it, for as long as the object lives. DISPLAY points there meanwhile.
// Throws std::runtime_error when either does not come up.
class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const QString& display() const { return display_; }

 private:
  void start();

  QProcess server_;
  QProcess windowManager_;
  QTemporaryDir home_;  // for the window manager's settings: none
  QString display_;
};

}  // namespace e2e
