#include <array>

#include "scene/form1.h"

namespace scene {

namespace {

// Every picture but the stick figure, in the order they are lifted.
constexpr std::array<int, 29> kLifted = {7,  10, 9,  3,  8,  5,  13, 4,  6,  12,
                                         11, 2,  14, 15, 16, 17, 18, 19, 20, 21,
                                         22, 23, 24, 25, 26, 27, 28, 29, 30};

}  // namespace

// Lifts each picture to just above the window, its bottom edge on the top of
// the client area, in the column of its stored left edge.
void Form1::Form_Load() {
  constexpr std::int16_t kZero = 0;
  for (int number : kLifted) {
    platform::Picture& picture = Image(number);
    const float height = picture.height();
    picture.setTop(static_cast<float>(static_cast<double>(kZero) - static_cast<double>(height)));
  }
}

}  // namespace scene
