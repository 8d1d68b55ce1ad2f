// The Warp tool's panel: the 22 warp kinds as a row of buttons, the margin in
// percent, the perspective switch (which kinds 13 and 21 do not use) and the
// trace block. It shows the controller's record and changes it only through
// the controller's setters.
#pragma once
#include <vector>

#include "KALDORIX5_DistortionToolViewController.h"

class WarpToolCtrlr;

class KALDORIX5_WarpToolViewController : public KALDORIX5_DistortionToolViewController {
 public:
  explicit KALDORIX5_WarpToolViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  // Also lets the perspective switch be used unless the kind ignores it.
  void switchStateTransBtn(long kind) override;
  // Every control from the record; the reason is ignored.
  void sendParameters(long reason) override;

  const std::vector<appkit::Button*>& wpButton() const { return transButton(); }

 private:
  WarpToolCtrlr* controller() const;
  void marginRatioAction(appkit::Control* sender);
  void perspective_fAction(appkit::Control* sender);

  TvLmKdX5TextField* marginRatio = nullptr;
  appkit::Stepper* marginRatioStepper = nullptr;
  appkit::Button* perspective_f = nullptr;
};

// The nib "WarpToolViewController_US".
void addWarpToolViewControllerNib(appkit::Bundle& bundle);
