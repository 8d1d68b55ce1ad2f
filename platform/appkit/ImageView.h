// A view that shows an image; it draws the image over its bounds.
#pragma once
#include <memory>

#include "Control.h"
#include "Image.h"

namespace appkit {

class ImageView : public Control {
 public:
  const std::shared_ptr<Image>& image() const { return image_; }
  void setImage(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    setNeedsDisplay(true);
  }
  void drawRect(Rect dirtyRect, DrawingLog& log) override {
    if (image_) log.image(*image_, dirtyRect);
  }

 private:
  std::shared_ptr<Image> image_;
};

}  // namespace appkit
