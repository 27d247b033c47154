/*
 * Moves the stick figure, Image1, by 100 twips when 4, 6, 8 or 2 is typed: left, right, up or
 * down. The first matching row of kKeyMap decides the move.
 */
#include <array>
#include <string_view>

#include "scene/form1.h"
#include "scene/step.h"

namespace scene {

namespace {

enum class Edge { Left, Top };

struct Key {
  std::string_view literal;  // one character
  Edge edge;
  std::int16_t step;  // twips
};

// Tested in this order; the first match wins.
constexpr std::array<Key, 4> kKeyMap = {{
    // literal edge        step
    {"4", Edge::Left, -100},
    {"6", Edge::Left, +100},
    {"8", Edge::Top, -100},
    {"2", Edge::Top, +100},
}};

}  // namespace

void Form1::Form_KeyPress(std::int16_t& KeyAscii) {
  const std::int16_t code = KeyAscii;
  for (const Key& key : kKeyMap) {
    // Compares the code with the character's value, so only those four digits move the figure;
    // other keys fall through and do nothing.
    if (code != static_cast<std::int16_t>(key.literal.front())) continue;
    platform::Picture& figure = Image(1);
    const float left = figure.left();
    if (key.edge == Edge::Left) {
      figure.move(step(left, key.step));
    } else {
      const float top = figure.top();
      // Keeps the current left edge and passes the new top.
      figure.move(left, step(top, key.step));
    }
    return;
  }
}

}  // namespace scene
