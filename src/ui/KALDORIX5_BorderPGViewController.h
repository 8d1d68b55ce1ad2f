// The Live Border panel: style, Gradient Arc with its three preset buttons and
// Reverse, step style and count, offset and its angle, the shadow's tint,
// offset and light angle, and Auto Stroke Style. Every control hands its value
// to one setter of the Border controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class Matrix;
class PopUpButton;
class Slider;
class Stepper;
class TextField;
}  // namespace appkit
class BorderPGCtrlr;
struct BorderPGParams;
class TvLmKdX5TextField;

class KALDORIX5_BorderPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_BorderPGViewController(const appkit::Bundle* bundle);

  // Fields commit on Return and step with the arrow keys; sliders are set up.
  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void borderStyleAction(appkit::Object* sender);
  // Shared by the Gradient Arc field, its stepper and its slider.
  void brightnessAction(appkit::Object* sender);
  // The Min, Mid and Max buttons: -100, 0 and 100.
  void brightnessBtnAction(appkit::Object* sender);
  void brightnessReverse_fAction(appkit::Object* sender);
  void autoStrokeStyle_fAction(appkit::Object* sender);
  void stepStyleAction(appkit::Object* sender);
  void stepAction(appkit::Object* sender);
  void offsetAction(appkit::Object* sender);
  void angleAction(appkit::Object* sender);
  void angleSliderAction(appkit::Object* sender);
  void shadow_fAction(appkit::Object* sender);
  void shadowAction(appkit::Object* sender);
  void shadowOffsetAction(appkit::Object* sender);
  void shadowAngleAction(appkit::Object* sender);
  void shadowAngleSliderAction(appkit::Object* sender);

  void enableStepItems(bool enabled);
  void enableShadowItems(bool enabled);
  // The Gradient Arc buttons' images: the first set while Reverse is off.
  void updateBrightBtnImage(bool normal);

 private:
  BorderPGCtrlr& controller() const;
  const BorderPGParams& record() const;

  appkit::Matrix* borderStyle = nullptr;
  TvLmKdX5TextField* brightness = nullptr;
  appkit::Stepper* brightnessStepper = nullptr;
  appkit::Slider* brightnessSlider = nullptr;
  appkit::Button* brightMinBtn = nullptr;
  appkit::Button* brightMidBtn = nullptr;
  appkit::Button* brightMaxBtn = nullptr;
  appkit::Button* brightnessReverse_f = nullptr;
  appkit::Button* autoStrokeStyle_f = nullptr;
  appkit::PopUpButton* stepStyle = nullptr;
  appkit::TextField* stepLabel = nullptr;
  TvLmKdX5TextField* step = nullptr;
  appkit::Stepper* stepStepper = nullptr;
  TvLmKdX5TextField* offset = nullptr;
  appkit::Stepper* offsetStepper = nullptr;
  TvLmKdX5TextField* angle = nullptr;
  appkit::Stepper* angleStepper = nullptr;
  appkit::Slider* angleSlider = nullptr;
  appkit::Button* shadow_f = nullptr;
  appkit::TextField* shadowLabel = nullptr;
  TvLmKdX5TextField* shadow = nullptr;
  appkit::Stepper* shadowStepper = nullptr;
  appkit::TextField* shadowOffsetLabel = nullptr;
  TvLmKdX5TextField* shadowOffset = nullptr;
  appkit::Stepper* shadowOffsetStepper = nullptr;
  appkit::TextField* shadowAngleLabel = nullptr;
  TvLmKdX5TextField* shadowAngle = nullptr;
  appkit::Stepper* shadowAngleStepper = nullptr;
  appkit::Slider* shadowAngleSlider = nullptr;
};

// The panel's nib, "BorderPGViewController_US", and the images of its
// Gradient Arc buttons.
void addBorderPGViewControllerNib(appkit::Bundle& bundle);
