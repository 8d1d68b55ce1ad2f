// The Live Trail panel: stacking, start tint (or one derived from the copies),
// copies and their spacing curve, the fill and stroke targets with their
// swatches and a swap, end tint and opacity, the last copy's turn and sizes
// (Shift links the two), and the start point's shift and the trail's direction
// and length. Every control hands its value to one setter of the Trail
// controller and shows what the setter kept.
#pragma once
#include "AIColor.h"
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class Matrix;
class SegmentedControl;
class Slider;
class Stepper;
class TextField;
}  // namespace appkit
class TrailPGCtrlr;
struct TrailPGParams;
class TvLmKdX5ColorImageView;
class TvLmKdX5TextField;

class KALDORIX5_TrailPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_TrailPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void paintOrderAction(appkit::Object* sender);
  void startTintAction(appkit::Object* sender);
  void calcStartTintBtnAction(appkit::Object* sender);
  void stepAction(appkit::Object* sender);
  void stepKindAction(appkit::Object* sender);
  void fillColorAction(appkit::Object* sender);
  void strokeColorAction(appkit::Object* sender);
  void swapToColorBtnAction(appkit::Object* sender);
  void endTintAction(appkit::Object* sender);
  void opacityAction(appkit::Object* sender);
  void angleAction(appkit::Object* sender);
  void hrzSizeAction(appkit::Object* sender);
  void vrtSizeAction(appkit::Object* sender);
  void centerAngleAction(appkit::Object* sender);
  void centerAngleSliderAction(appkit::Object* sender);
  void centerLenAction(appkit::Object* sender);
  void crossHairs_fAction(appkit::Object* sender);
  void offsetAngleAction(appkit::Object* sender);
  void offsetAngleSliderAction(appkit::Object* sender);
  void offsetLenAction(appkit::Object* sender);

  // The two length sliders over 0..800 points in the document's ruler units.
  void updateSliderMinMaxWithUnit();
  // A target's swatch and colour-model label, by its mode.
  void updateToFillColor();
  void updateToStrokeColor();

  TvLmKdX5ColorImageView* fillColorIView() const { return fillColorIView_; }
  void setFillColorIView(TvLmKdX5ColorImageView* view) { fillColorIView_ = view; }
  TvLmKdX5ColorImageView* strokeColorIView() const { return strokeColorIView_; }
  void setStrokeColorIView(TvLmKdX5ColorImageView* view) { strokeColorIView_ = view; }

 private:
  TrailPGCtrlr& controller() const;
  const TrailPGParams& record() const;
  // The end sizes: one, or with Shift both.
  void sizeAction(appkit::Object* sender, bool horizontal);
  void lengthAction(appkit::Object* sender, bool centre);
  void colorAction(int kind, bool option);
  void showTarget(TvLmKdX5ColorImageView* swatch, appkit::TextField* label, int32_t mode, const AIColor& color,
                  bool stroke);

  appkit::SegmentedControl* paintOrder = nullptr;
  TvLmKdX5TextField* startTint = nullptr;
  appkit::Stepper* startTintStepper = nullptr;
  appkit::Button* calcStartTintBtn = nullptr;
  TvLmKdX5TextField* step = nullptr;
  appkit::Stepper* stepStepper = nullptr;
  appkit::Matrix* stepKind = nullptr;
  appkit::TextField* fillColorLabel = nullptr;
  TvLmKdX5ColorImageView* fillColorIView_ = nullptr;
  appkit::Button* fillColorBtn = nullptr;
  appkit::Button* fillObjectBtn = nullptr;
  appkit::Button* fillWhiteBtn = nullptr;
  appkit::Button* fillBlackBtn = nullptr;
  appkit::Button* fillEmptyBtn = nullptr;
  appkit::TextField* strokeColorLabel = nullptr;
  TvLmKdX5ColorImageView* strokeColorIView_ = nullptr;
  appkit::Button* strokeColorBtn = nullptr;
  appkit::Button* strokeObjectBtn = nullptr;
  appkit::Button* strokeWhiteBtn = nullptr;
  appkit::Button* strokeBlackBtn = nullptr;
  appkit::Button* strokeEmptyBtn = nullptr;
  appkit::Button* swapToColorBtn = nullptr;
  TvLmKdX5TextField* endTint = nullptr;
  appkit::Stepper* endTintStepper = nullptr;
  TvLmKdX5TextField* opacity = nullptr;
  appkit::Stepper* opacityStepper = nullptr;
  TvLmKdX5TextField* angle = nullptr;
  appkit::Stepper* angleStepper = nullptr;
  appkit::Slider* angleSlider = nullptr;
  TvLmKdX5TextField* hrzSize = nullptr;
  appkit::Stepper* hrzSizeStepper = nullptr;
  appkit::Slider* hrzSizeSlider = nullptr;
  TvLmKdX5TextField* vrtSize = nullptr;
  appkit::Stepper* vrtSizeStepper = nullptr;
  appkit::Slider* vrtSizeSlider = nullptr;
  TvLmKdX5TextField* centerAngle = nullptr;
  appkit::Stepper* centerAngleStepper = nullptr;
  appkit::Slider* centerAngleSlider = nullptr;
  TvLmKdX5TextField* centerLen = nullptr;
  appkit::Stepper* centerLenStepper = nullptr;
  appkit::Slider* centerLenSlider = nullptr;
  appkit::Button* crossHairs_f = nullptr;
  TvLmKdX5TextField* offsetAngle = nullptr;
  appkit::Stepper* offsetAngleStepper = nullptr;
  appkit::Slider* offsetAngleSlider = nullptr;
  TvLmKdX5TextField* offsetLen = nullptr;
  appkit::Stepper* offsetLenStepper = nullptr;
  appkit::Slider* offsetLenSlider = nullptr;
};

// The panel's nib, "TrailPGViewController_US".
void addTrailPGViewControllerNib(appkit::Bundle& bundle);
