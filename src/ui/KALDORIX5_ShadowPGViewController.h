// The Live Shadow panel: Shade, Offset, Light Angle and Transparency, whose
// slider commits whole percents. Every control hands its value to one setter
// of the Shadow controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_ShadingPGViewController.h"
#include "livegroups/shadow/ShadowPGCtrlr.h"

class KALDORIX5_ShadowPGViewController : public KALDORIX5_ShadingPGViewController<ShadowPGCtrlr> {
 public:
  explicit KALDORIX5_ShadowPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void shadowDensityAction(appkit::Object* sender);
  // Shared by the field, its stepper and its slider.
  void transparencyAction(appkit::Object* sender);

 private:
  void showTransparency(double percent);

  TvLmKdX5TextField* shadowDensity = nullptr;
  appkit::Stepper* shadowDensityStepper = nullptr;
  TvLmKdX5TextField* transparency = nullptr;
  appkit::Stepper* transparencyStepper = nullptr;
  appkit::Slider* transparencySlider = nullptr;
};

// The panel's nib, "ShadowPGViewController_US".
void addShadowPGViewControllerNib(appkit::Bundle& bundle);
