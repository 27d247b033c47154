#pragma once

#include <QProcess>
#include <QString>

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
  QString display_;
};

}  // namespace e2e
