// The Live Cutout panel: Shade, Offset, Light Angle and Steps. Every control
// hands its value to one setter of the Cutout controller and shows what the
// setter kept.
#pragma once
#include "KALDORIX5_ShadingPGViewController.h"
#include "livegroups/cutout/CutoutPGCtrlr.h"

class KALDORIX5_CutoutPGViewController : public KALDORIX5_ShadingPGViewController<CutoutPGCtrlr> {
 public:
  explicit KALDORIX5_CutoutPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void contrastAction(appkit::Object* sender);
  void stepAction(appkit::Object* sender);

 private:
  TvLmKdX5TextField* contrast = nullptr;
  appkit::Stepper* contrastStepper = nullptr;
  TvLmKdX5TextField* step = nullptr;
  appkit::Stepper* stepStepper = nullptr;
};

// The panel's nib, "CutoutPGViewController_US".
void addCutoutPGViewControllerNib(appkit::Bundle& bundle);
