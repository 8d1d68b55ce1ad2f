// The Wave tool's panel: the five wave kinds as a row of buttons, the number
// of wave cycles and the trace block. It shows the controller's record and
// changes it only through the controller's setters.
#pragma once
#include "KALDORIX5_DistortionToolViewController.h"

class WaveToolCtrlr;

class KALDORIX5_WaveToolViewController : public KALDORIX5_DistortionToolViewController {
 public:
  explicit KALDORIX5_WaveToolViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  // Every control from the record; the reason is ignored.
  void sendParameters(long reason) override;

 private:
  WaveToolCtrlr* controller() const;
  void cycleAction(appkit::Control* sender);

  TvLmKdX5TextField* cycle = nullptr;
  appkit::Stepper* cycleStepper = nullptr;
};

// The nib "WaveToolViewController_US".
void addWaveToolViewControllerNib(appkit::Bundle& bundle);
