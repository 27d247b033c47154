#pragma once

#include <QImage>
#include <QWindow>
#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace e2e {

// Asks the X server on DISPLAY directly what no command-line tool tells.
class XServer {
 public:
  XServer();  // throws std::runtime_error when the display takes no connection
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Whether NumLock is locked on.
  bool numLock() const;

  // The first key whose symbols include this keysym, if any.
  std::optional<std::uint8_t> keycodeOf(std::uint32_t keysym) const;

  // The images of the window's _NET_WM_ICON, as 0xAARRGGBB pixels.
  std::vector<QImage> icons(WId window) const;

 private:
  xcb_connection_t* connection_;
};

}  // namespace e2e
