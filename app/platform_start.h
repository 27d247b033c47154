#pragma once

namespace app {

// Qt ends a program whose platform plugin cannot start (no X display, an
// unknown QT_QPA_PLATFORM) with a fatal message, that is abort() and a core
// dump, after advising to reinstall the application. While a guard lives and
// until started(), Qt's messages are held back instead: on the fatal one the
// program prints one line naming the cause and what to do, and ends with
// status 1. Once started, the held messages are passed on as Qt would have.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

  // The platform is up (QApplication constructed).
  void started();
};

}  // namespace app
