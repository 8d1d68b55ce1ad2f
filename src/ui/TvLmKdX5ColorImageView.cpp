/*
 * Shows a swatch either as a drawn colour or as one of the bundle's images. The display methods
 * record the choice and ask for a redraw; drawRect then does the work, and an image index of 0 or
 * more takes precedence over a colour.
 */
#include "TvLmKdX5ColorImageView.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "appkit/Bundle.h"

namespace {

// By image index, then fill (0) or stroke (1) look.
constexpr const char* kSwatchImages[3][2] = {
    {"to_fill_object_fill", "to_stroke_object_stroke"},
    {"to_stroke_object_fill", "to_fill_object_stroke"},
    {"to_fillcolor_non", "to_strokecolor_non"},
};
// Half the width, times this, is the ring's width on each side.
constexpr double kRingInsetRatio = 0.5 * 0.5625;

}  // namespace

void TvLmKdX5ColorImageView::awakeFromNib() {
  ImageView::awakeFromNib();
  toColor_.reset();
  toImageIndex_ = -1;
  stroke_f_ = 0;
}

void TvLmKdX5ColorImageView::displayToColor(uint32_t rgb, bool stroke) {
  // Each byte is scaled to 0..1: 0xFF8000 gives 1.0, about 0.502, and 0.
  toColor_ = appkit::Color::rgb(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  stroke_f_ = stroke ? 1 : 0;
  // A leftover index would win over the new colour in drawRect.
  toImageIndex_ = -1;
  setNeedsDisplay(true);
}

void TvLmKdX5ColorImageView::displayToImageAtIndex(int64_t index, bool stroke) {
  toColor_.reset();
  toImageIndex_ = index;
  stroke_f_ = stroke ? 1 : 0;
  setNeedsDisplay(true);
}

void TvLmKdX5ColorImageView::setObjBtnImageAtIndex(int64_t index) {
  if (index < 0 || index > 2) return;
  const appkit::Bundle* bundle =
      appkit::Bundle::withIdentifier(KALDORIX5_QVRUIUtils::getThisPluginPanelNSBundleIdentifier(plugin_));
  if (!bundle) return;
  if (auto image = bundle->imageForResource(kSwatchImages[index][stroke_f_ ? 1 : 0], "png")) setImage(image);
}

void TvLmKdX5ColorImageView::setEnabled(bool enabled) {
  if (toColor_) {
    // Alpha is replaced, not multiplied, so disabling twice still gives 0.5.
    toColor_ = toColor_->withAlpha(enabled ? 1.0 : 0.5);
    setNeedsDisplay(true);
  }
  ImageView::setEnabled(enabled);
}

void TvLmKdX5ColorImageView::drawRect(appkit::Rect dirtyRect, appkit::DrawingLog& log) {
  if (toImageIndex_ >= 0) {
    // Clearing first means a failed load leaves no earlier picture behind.
    if (image()) setImage(nullptr);
    setObjBtnImageAtIndex(toImageIndex_);
  } else if (toColor_) {
    appkit::Rect bounds = this->bounds();
    if (image()) setImage(nullptr);
    log.fill(bounds, *toColor_);
    log.frame(bounds, appkit::Color::black(), 1);
    if (stroke_f_) {
      // The inset comes from the width and is used vertically as well: a width of 24 gives 24 *
      // 0.28125 = 6.75 on each side, leaving a white centre 10.5 wide.
      double inset = bounds.size.width * kRingInsetRatio;
      appkit::Rect inner{{bounds.origin.x + inset, bounds.origin.y + inset},
                         {bounds.size.width - 2 * inset, bounds.size.height - 2 * inset}};
      log.fill(inner, appkit::Color::white());
      log.frame(inner, appkit::Color::black(), 1);
    }
  }
  ImageView::drawRect(dirtyRect, log);
}
