#pragma once

#include <optional>
#include <string_view>

#include "platform/form_layout.h"

namespace platform {

struct Rect {
  float left, top, width, height;

  friend bool operator==(const Rect&, const Rect&) = default;
};

// A picture element: a rectangle in twips showing one bitmap. Edges are kept
// exactly as written, whatever their value; a window that draws the picture
// watches it to redraw what changed.
class Picture {
 public:
  class Observer {
   public:
    virtual void pictureMoved(const Picture& picture, const Rect& before) = 0;

   protected:
    ~Observer() = default;
  };

  explicit Picture(const PictureLayout& layout);

  float left() const { return rect_.left; }
  float top() const { return rect_.top; }
  float width() const { return rect_.width; }
  float height() const { return rect_.height; }
  const Rect& rect() const { return rect_; }
  std::string_view bitmap() const { return bitmap_; }
  // Stretched to fill the rectangle, or shown at its own size from its top-left corner.
  bool stretch() const { return stretch_; }

  void setLeft(float left);
  void setTop(float top);
  // What is not given stays as it is.
  void move(float left, std::optional<float> top = std::nullopt,
            std::optional<float> width = std::nullopt,
            std::optional<float> height = std::nullopt);

  void setObserver(Observer* observer) { observer_ = observer; }

 private:
  void place(const Rect& rect);

  Rect rect_;
  std::string_view bitmap_;
  bool stretch_;
  Observer* observer_ = nullptr;
};

}  // namespace platform
