/*
 * Appends bytes to a growing buffer, splitting 16- and 32-bit values low byte first; take() moves
 * the buffer out to the caller.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace bitmaps {

// Little-endian fields, as Windows file headers store them.
class ByteWriter {
 public:
  void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
  void u16(std::uint32_t v) { u8(v); u8(v >> 8); }
  void u32(std::uint32_t v) { u16(v); u16(v >> 16); }
  // The cast keeps the two's-complement bit pattern, so -1 goes out as four 0xFF bytes.
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

  std::size_t size() const { return bytes_.size(); }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace bitmaps
