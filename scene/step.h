#pragma once

#include <cstdint>

namespace scene {

// Every move in the scene: the edge as a float and the 16-bit step, both
// widened to double, added, and narrowed back to the nearest float. At large
// edges the narrowing rounds the step away: from 2^31 twips on, nothing moves.
inline float step(float edge, std::int16_t by) {
  return static_cast<float>(static_cast<double>(edge) + static_cast<double>(by));
}

}  // namespace scene
