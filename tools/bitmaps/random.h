#pragma once

#include <cstdint>

namespace bitmaps {

// xorshift32: the same sequence everywhere, unlike the standard distributions.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // Uniform enough over [low, high] for small ranges.
  int between(int low, int high) {
    const auto span = static_cast<std::uint32_t>(high - low + 1);
    return low + static_cast<int>(next() % span);
  }

 private:
  std::uint32_t state_;
};

}  // namespace bitmaps
