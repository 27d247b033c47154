/*
 * Wraps one xcb connection, opened in the constructor and closed in the destructor, and answers
 * each query by sending a request and waiting for its reply at once. Every reply is held in a
 * Reply, so it is freed with std::free on every return path, early returns included. numLock
 * builds on keycodeOf: a keysym leads to a keycode, the keycode to a modifier bit through the
 * modifier mapping, and that bit is then tested in the pointer's current state. icons reads the
 * _NET_WM_ICON property and unpacks its packed entries into QImages.
 */
#include "x_server.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// Replies are malloc'ed by xcb.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes ownership of a reply pointer; a null pointer gives an empty Reply, which the callers test
// before use.
template <typename T>
Reply<T> reply(T* r) {
  return Reply<T>(r, &std::free);
}

constexpr std::uint32_t kNumLockKeysym = 0xff7f;

}  // namespace

// xcb_connect returns a connection object even when it fails, so that object is released before
// the throw, since no destructor runs for a constructor that throws.
XServer::XServer() : connection_(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("no connection to the X server");
  }
}

XServer::~XServer() { xcb_disconnect(connection_); }

// Asks for the keysyms of every keycode from min_keycode to max_keycode; with 8 and 255 that makes
// count 248, which fits the uint8 request field. The reply lists keysyms_per_keycode symbols per
// key, one key after another, and the lowest keycode that has a match wins. It returns nothing
// when the reply fails or no key carries the keysym.
std::optional<std::uint8_t> XServer::keycodeOf(std::uint32_t keysym) const {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const auto map = reply(xcb_get_keyboard_mapping_reply(
      connection_,
      xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr));
  if (!map) return std::nullopt;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  for (int key = 0; key < count; ++key)
    for (int level = 0; level < map->keysyms_per_keycode; ++level)
      if (syms[key * map->keysyms_per_keycode + level] == keysym)
        return static_cast<std::uint8_t>(setup->min_keycode + key);
  return std::nullopt;
}

bool XServer::numLock() const {
  // The modifier NumLock is bound to, then whether it is set.
  const auto numLockKey = keycodeOf(kNumLockKeysym);
  if (!numLockKey) return false;
  const auto modifiers =
      reply(xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr));
  if (!modifiers) return false;
  const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(modifiers.get());
  std::uint16_t mask = 0;
  // The modifier mapping has eight rows of keycodes_per_modifier keycodes each, and the row index
  // is the modifier's bit; for example a match in row 4 gives mask 0x10. When the key sits in
  // several rows, the last one found sets the mask.
  for (int modifier = 0; modifier < 8; ++modifier)
    for (int i = 0; i < modifiers->keycodes_per_modifier; ++i)
      if (keys[modifier * modifiers->keycodes_per_modifier + i] == *numLockKey)
        mask = static_cast<std::uint16_t>(1u << modifier);
  if (!mask) return false;

  // The pointer query on the first screen's root window reports the current modifier state in its
  // mask field.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const auto pointer =
      reply(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root), nullptr));
  return pointer && (pointer->mask & mask);
}

std::vector<QImage> XServer::icons(WId window) const {
  const char name[] = "_NET_WM_ICON";
  // only_if_exists is true: an atom that no client has interned comes back as NONE, and no window
  // can then hold the property.
  const auto atom = reply(
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, true, sizeof name - 1, name), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};
  // Asks for up to 1 << 24 32-bit units of type CARDINAL from offset 0, far more than any icon
  // list needs.
  const auto property =
      reply(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, false, static_cast<xcb_window_t>(window),
                                                    atom->atom, XCB_ATOM_CARDINAL, 0, 1u << 24),
                                   nullptr));
  // Only 32-bit items are accepted, because the data is read below as an array of uint32.
  if (!property || property->format != 32) return {};

  // Width, height, then that many pixels; image after image.
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
  const std::size_t length = static_cast<std::size_t>(xcb_get_property_value_length(property.get())) / 4;
  std::vector<QImage> result;
  // length counts 32-bit items, and at + 2 <= length makes sure the width and height of the next
  // entry can be read.
  for (std::size_t at = 0; at + 2 <= length;) {
    const std::uint32_t width = data[at], height = data[at + 1];
    at += 2;
    // Reading stops at the first bad entry and keeps the images read so far. The 4096 bound keeps
    // width * height far from overflow and inside int, and the last test makes sure the pixels are
    // all there; for example a 16x16 entry needs 256 items after its header.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        length - at < std::size_t{width} * height)
      break;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
      std::memcpy(image.scanLine(y), data + at + std::size_t{width} * static_cast<std::size_t>(y), width * 4);
    at += std::size_t{width} * height;
    result.push_back(image);
  }
  return result;
}

}  // namespace e2e
