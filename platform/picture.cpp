/*
 * Every change of position or size goes through place(), which stores the new rectangle before
 * telling the observer. The observer therefore sees the new rect() alongside the previous one
 * passed as before. With no observer set, the change is only stored.
 */
#include "platform/picture.h"

namespace platform {

Picture::Picture(const PictureLayout& layout)
    : rect_{layout.left, layout.top, layout.width, layout.height},
      bitmap_(layout.bitmap),
      stretch_(layout.stretch) {}

void Picture::setLeft(float left) { place({left, rect_.top, rect_.width, rect_.height}); }

void Picture::setTop(float top) { place({rect_.left, top, rect_.width, rect_.height}); }

void Picture::move(float left, std::optional<float> top, std::optional<float> width,
                   std::optional<float> height) {
  place({left, top.value_or(rect_.top), width.value_or(rect_.width),
         height.value_or(rect_.height)});
}

void Picture::place(const Rect& rect) {
  const Rect before = rect_;
  rect_ = rect;
  if (observer_) observer_->pictureMoved(*this, before);
}

}  // namespace platform
