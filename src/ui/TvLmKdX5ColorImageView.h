// A colour swatch: a colour (a filled square, or a ring for a stroke colour)
// or one of six small images that stand for a choice (the object's own fill
// or stroke colour, or no colour).
#pragma once
#include <cstdint>
#include <optional>

#include "AITypes.h"
#include "appkit/Color.h"
#include "appkit/ImageView.h"

class TvLmKdX5ColorImageView : public appkit::ImageView {
 public:
  // Colour mode, nothing shown, fill look.
  void awakeFromNib() override;
  // rgb is 0xRRGGBB.
  void displayToColor(uint32_t rgb, bool stroke);
  void displayToImageAtIndex(int64_t index, bool stroke);
  // Loads the image of index 0..2 (fill or stroke set by stroke_f) from the
  // plug-in bundle; nothing changes for another index or a missing image.
  void setObjBtnImageAtIndex(int64_t index);
  // A colour shown is drawn at half opacity while disabled.
  void setEnabled(bool enabled) override;
  void drawRect(appkit::Rect dirtyRect, appkit::DrawingLog& log) override;

  const std::optional<appkit::Color>& toColor() const { return toColor_; }
  void setToColor(std::optional<appkit::Color> color) { toColor_ = color; }
  int64_t toImageIndex() const { return toImageIndex_; }
  void setToImageIndex(int64_t index) { toImageIndex_ = index; }
  uint8_t stroke_f() const { return stroke_f_; }
  void setStroke_f(uint8_t stroke) { stroke_f_ = stroke; }
  SPPluginRef plugin() const { return plugin_; }
  void setPlugin(SPPluginRef plugin) { plugin_ = plugin; }

 private:
  std::optional<appkit::Color> toColor_;
  int64_t toImageIndex_ = -1;
  uint8_t stroke_f_ = 0;
  SPPluginRef plugin_ = nullptr;
};
