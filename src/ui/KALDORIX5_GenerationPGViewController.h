// The Live Generation panel: Total, the spacing style with its percent or
// length field, Recurrent Rate, Angle with its circular slider, Angle
// Increase and Stacking. Every control hands its value to one setter of the
// Generation controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"
#include "SpacingStyleItems.h"

namespace appkit {
class Matrix;
class PopUpButton;
class Slider;
class Stepper;
}  // namespace appkit
class GenerationPGCtrlr;
struct GenerationPGParams;
class TvLmKdX5TextField;

class KALDORIX5_GenerationPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_GenerationPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void copyNumAction(appkit::Object* sender);
  void moveStyleAction(appkit::Object* sender);
  void moveRelativeAction(appkit::Object* sender);
  void moveAbsoluteAction(appkit::Object* sender);
  void sizeRatioAction(appkit::Object* sender);
  void angleAction(appkit::Object* sender);
  void angleSliderAction(appkit::Object* sender);
  void rotRatioAction(appkit::Object* sender);
  void paintOrderAction(appkit::Object* sender);

  // Shows the Space field of the style, filled with value when given.
  void updateMoveItemsByStyle(long style, const double* value);

 private:
  GenerationPGCtrlr& controller() const;
  SpacingFieldPair spacing() const { return {moveRelative, moveRelativeStepper, moveAbsolute, moveAbsoluteStepper}; }

  TvLmKdX5TextField* copyNum = nullptr;
  appkit::Stepper* copyNumStepper = nullptr;
  appkit::PopUpButton* moveStyle = nullptr;
  TvLmKdX5TextField* moveRelative = nullptr;
  appkit::Stepper* moveRelativeStepper = nullptr;
  TvLmKdX5TextField* moveAbsolute = nullptr;
  appkit::Stepper* moveAbsoluteStepper = nullptr;
  TvLmKdX5TextField* sizeRatio = nullptr;
  appkit::Stepper* sizeRatioStepper = nullptr;
  TvLmKdX5TextField* angle = nullptr;
  appkit::Stepper* angleStepper = nullptr;
  appkit::Slider* angleSlider = nullptr;
  TvLmKdX5TextField* rotRatio = nullptr;
  appkit::Stepper* rotRatioStepper = nullptr;
  appkit::Matrix* paintOrder = nullptr;
};

// The panel's nib, "GenerationPGViewController_US".
void addGenerationPGViewControllerNib(appkit::Bundle& bundle);
