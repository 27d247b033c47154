#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace app {

// Another X client may destroy the window (xdotool windowclose, xkill -id):
// Qt then carries on without it. While this lives, the program ends at once
// with status 0 when that happens, as it does when the window is closed.
class EndOnDestroy : public QAbstractNativeEventFilter {
 public:
  explicit EndOnDestroy(const QWidget& window);
  ~EndOnDestroy() override;
  EndOnDestroy(const EndOnDestroy&) = delete;
  EndOnDestroy& operator=(const EndOnDestroy&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const QWidget& window_;
};

}  // namespace app
