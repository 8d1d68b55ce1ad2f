// The Live Frame panel: the copies of each side, the spacing style with the
// sides and corner spaces in percent or as lengths, Keep Angle, the corner
// offset with its slider and three preset buttons (Draw at Corner usable only
// while it is 0), the cycling and the stacking. Every control hands its value
// to one setter of the Frame controller and shows what the setter kept.
#pragma once
#include <array>

#include "KALDORIX5_PGViewController.h"
#include "SpacingStyleItems.h"

namespace appkit {
class Matrix;
class PopUpButton;
class SegmentedControl;
class Slider;
class Stepper;
}  // namespace appkit
class FramePGCtrlr;
class TvLmKdX5TextField;

class KALDORIX5_FramePGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_FramePGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void hrzCopyAction(appkit::Object* sender);
  void vrtCopyAction(appkit::Object* sender);
  void moveStyleAction(appkit::Object* sender);
  void moveRelativeAction(appkit::Object* sender);
  void cornerMoveRelativeAction(appkit::Object* sender);
  void moveAbsoluteAction(appkit::Object* sender);
  void cornerMoveAbsoluteAction(appkit::Object* sender);
  void keepAngle_fAction(appkit::Object* sender);
  // Shared by the field, its stepper and the slider, whose value is rounded.
  void styleRatioAction(appkit::Object* sender);
  // The Min, Mid and Max buttons: -100, 0 and 100.
  void styleRatioBtnAction(appkit::Object* sender);
  void cornerArrange_fAction(appkit::Object* sender);
  void roundStyleAction(appkit::Object* sender);
  void paintOrderAction(appkit::Object* sender);

  // Shows the spacing fields of the style, filled with values (sides, corner) when given.
  void updateMoveItemsByStyle(long style, const double* values);

 private:
  FramePGCtrlr& controller() const;
  std::array<SpacingFieldPair, 2> spacings() const {
    return {{{moveRelative, moveRelativeStepper, moveAbsolute, moveAbsoluteStepper},
             {cornerMoveRelative, cornerMoveRelativeStepper, cornerMoveAbsolute, cornerMoveAbsoluteStepper}}};
  }
  // Shows the kept corner offset; Draw at Corner is usable only at 0.
  void showStyleRatio(double percent);

  TvLmKdX5TextField* hrzCopy = nullptr;
  appkit::Stepper* hrzCopyStepper = nullptr;
  TvLmKdX5TextField* vrtCopy = nullptr;
  appkit::Stepper* vrtCopyStepper = nullptr;
  appkit::PopUpButton* moveStyle = nullptr;
  TvLmKdX5TextField* moveRelative = nullptr;
  appkit::Stepper* moveRelativeStepper = nullptr;
  TvLmKdX5TextField* cornerMoveRelative = nullptr;
  appkit::Stepper* cornerMoveRelativeStepper = nullptr;
  TvLmKdX5TextField* moveAbsolute = nullptr;
  appkit::Stepper* moveAbsoluteStepper = nullptr;
  TvLmKdX5TextField* cornerMoveAbsolute = nullptr;
  appkit::Stepper* cornerMoveAbsoluteStepper = nullptr;
  appkit::Button* keepAngle_f = nullptr;
  TvLmKdX5TextField* styleRatio = nullptr;
  appkit::Stepper* styleRatioStepper = nullptr;
  appkit::Slider* styleRatioSlider = nullptr;
  appkit::Button* styleRatioMinBtn = nullptr;
  appkit::Button* styleRatioMidBtn = nullptr;
  appkit::Button* styleRatioMaxBtn = nullptr;
  appkit::Button* cornerArrange_f = nullptr;
  appkit::SegmentedControl* roundStyle = nullptr;
  appkit::Matrix* paintOrder = nullptr;
};

// The panel's nib, "FramePGViewController_US".
void addFramePGViewControllerNib(appkit::Bundle& bundle);
