#include "app/end_on_destroy.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QWidget>

namespace app {

EndOnDestroy::EndOnDestroy(const QWidget& window) : window_(window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

EndOnDestroy::~EndOnDestroy() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool EndOnDestroy::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  // Compared with the window's id now: one Qt itself replaced is no reason to end.
  if (destroyed->window != window_.internalWinId()) return false;
  // The way a close ends the program: the event loop returns 0.
  QCoreApplication::exit(0);
  return true;
}

}  // namespace app
