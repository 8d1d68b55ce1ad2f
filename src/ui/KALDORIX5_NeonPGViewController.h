// The Live Neon panel: tracks, the colour ramp's Gradient Arc with its three
// preset buttons and its contrast, step style and count, offset and its angle,
// the luster's width, Gradient Arc (with its own three buttons) and contrast,
// the shadow's tint, Reverse, offset and light angle, and Auto Stroke Style.
// Every control hands its value to one setter of the Neon controller and shows
// what the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class PopUpButton;
class Slider;
class Stepper;
class TextField;
}  // namespace appkit
class NeonPGCtrlr;
struct NeonPGParams;
class TvLmKdX5TextField;

class KALDORIX5_NeonPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_NeonPGViewController(const appkit::Bundle* bundle);

  // Fields commit on Return and step with the arrow keys; sliders are set up.
  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void trackNumAction(appkit::Object* sender);
  // Shared by the Gradient Arc field, its stepper and its slider.
  void brightnessAction(appkit::Object* sender);
  // The Min, Mid and Max buttons: -100, 0 and 100.
  void brightnessBtnAction(appkit::Object* sender);
  // Shared by the Contrast field, its stepper and its slider, which stops at 100.
  void contrastAction(appkit::Object* sender);
  void stepStyleAction(appkit::Object* sender);
  void stepAction(appkit::Object* sender);
  void offsetAction(appkit::Object* sender);
  void angleAction(appkit::Object* sender);
  void angleSliderAction(appkit::Object* sender);
  void autoStrokeStyle_fAction(appkit::Object* sender);
  void luster_fAction(appkit::Object* sender);
  void lusterRatioAction(appkit::Object* sender);
  void lusterBrightnessAction(appkit::Object* sender);
  void lusterBrightnessBtnAction(appkit::Object* sender);
  void lusterContrastAction(appkit::Object* sender);
  void shadow_fAction(appkit::Object* sender);
  void shadowAction(appkit::Object* sender);
  void shadowReverse_fAction(appkit::Object* sender);
  void shadowOffsetAction(appkit::Object* sender);
  void shadowAngleAction(appkit::Object* sender);
  void shadowAngleSliderAction(appkit::Object* sender);

  void enableStepItems(bool enabled);
  // The luster's controls are never disabled.
  void enableShadowItems(bool enabled);

 private:
  NeonPGCtrlr& controller() const;
  const NeonPGParams& record() const;

  TvLmKdX5TextField* trackNum = nullptr;
  appkit::Stepper* trackNumStepper = nullptr;
  TvLmKdX5TextField* brightness = nullptr;
  appkit::Stepper* brightnessStepper = nullptr;
  appkit::Slider* brightnessSlider = nullptr;
  appkit::Button* brightMinBtn = nullptr;
  appkit::Button* brightMidBtn = nullptr;
  appkit::Button* brightMaxBtn = nullptr;
  TvLmKdX5TextField* contrast = nullptr;
  appkit::Stepper* contrastStepper = nullptr;
  appkit::Slider* contrastSlider = nullptr;
  appkit::PopUpButton* stepStyle = nullptr;
  appkit::TextField* stepLabel = nullptr;
  TvLmKdX5TextField* step = nullptr;
  appkit::Stepper* stepStepper = nullptr;
  TvLmKdX5TextField* offset = nullptr;
  appkit::Stepper* offsetStepper = nullptr;
  TvLmKdX5TextField* angle = nullptr;
  appkit::Stepper* angleStepper = nullptr;
  appkit::Slider* angleSlider = nullptr;
  appkit::Button* autoStrokeStyle_f = nullptr;
  appkit::Button* luster_f = nullptr;
  TvLmKdX5TextField* lusterRatio = nullptr;
  appkit::Stepper* lusterRatioStepper = nullptr;
  TvLmKdX5TextField* lusterBrightness = nullptr;
  appkit::Stepper* lusterBrightnessStepper = nullptr;
  appkit::Slider* lusterBrightnessSlider = nullptr;
  appkit::Button* lusterBrightnessMinBtn = nullptr;
  appkit::Button* lusterBrightnessMidBtn = nullptr;
  appkit::Button* lusterBrightnessMaxBtn = nullptr;
  TvLmKdX5TextField* lusterContrast = nullptr;
  appkit::Stepper* lusterContrastStepper = nullptr;
  appkit::Slider* lusterContrastSlider = nullptr;
  appkit::Button* shadow_f = nullptr;
  appkit::TextField* shadowLabel = nullptr;
  TvLmKdX5TextField* shadow = nullptr;
  appkit::Stepper* shadowStepper = nullptr;
  appkit::Button* shadowReverse_f = nullptr;
  appkit::TextField* shadowOffsetLabel = nullptr;
  TvLmKdX5TextField* shadowOffset = nullptr;
  appkit::Stepper* shadowOffsetStepper = nullptr;
  appkit::TextField* shadowAngleLabel = nullptr;
  TvLmKdX5TextField* shadowAngle = nullptr;
  appkit::Stepper* shadowAngleStepper = nullptr;
  appkit::Slider* shadowAngleSlider = nullptr;
};

// The panel's nib, "NeonPGViewController_US", with the images of its six
// Gradient Arc buttons.
void addNeonPGViewControllerNib(appkit::Bundle& bundle);
