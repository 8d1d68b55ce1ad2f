// The Lens tool's panel: the four lens kinds as a row of buttons, each kind's
// amounts in a box of its own (only the chosen kind's box shows), the
// optical kind's group switch, the area's width and height, and the trace
// block. It shows the controller's record and changes it only through the
// controller's setters.
#pragma once
#include "KALDORIX5_DistortionToolViewController.h"
#include "appkit/Box.h"

class LensToolCtrlr;

class KALDORIX5_LensToolViewController : public KALDORIX5_DistortionToolViewController {
 public:
  explicit KALDORIX5_LensToolViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  // Also shows the kind's box.
  void switchStateTransBtn(long kind) override;
  void updateTransformItems(long kind);
  // Every control from the record; the reason is ignored.
  void sendParameters(long reason) override;

 private:
  LensToolCtrlr* controller() const;
  // An amount field: the setter holds the value in place, the field shows it.
  void amountAction(appkit::Control* sender, void (LensToolCtrlr::*setter)(double*), TvLmKdX5TextField* field,
                     appkit::Stepper* stepper);
  void fishEyeAmountAction(appkit::Control* sender);
  void lupeAmountAction(appkit::Control* sender);
  void twirlAmountAction(appkit::Control* sender);
  void twirlCycleAction(appkit::Control* sender);
  void opticalAmountHAction(appkit::Control* sender);
  void opticalAmountVAction(appkit::Control* sender);
  void group_fAction(appkit::Control* sender);
  void areaSizeHAction(appkit::Control* sender);
  void areaSizeVAction(appkit::Control* sender);

  appkit::Box* fishEyeLensBox = nullptr;
  appkit::Box* lupeLensBox = nullptr;
  appkit::Box* twirlLensBox = nullptr;
  appkit::Box* opticalLensBox = nullptr;
  TvLmKdX5TextField* fishEyeAmount = nullptr;
  appkit::Stepper* fishEyeAmountStepper = nullptr;
  TvLmKdX5TextField* lupeAmount = nullptr;
  appkit::Stepper* lupeAmountStepper = nullptr;
  TvLmKdX5TextField* twirlAmount = nullptr;
  appkit::Stepper* twirlAmountStepper = nullptr;
  TvLmKdX5TextField* twirlCycle = nullptr;
  appkit::Stepper* twirlCycleStepper = nullptr;
  TvLmKdX5TextField* opticalAmountH = nullptr;
  appkit::Stepper* opticalAmountHStepper = nullptr;
  TvLmKdX5TextField* opticalAmountV = nullptr;
  appkit::Stepper* opticalAmountVStepper = nullptr;
  appkit::Button* group_f = nullptr;
  TvLmKdX5TextField* areaSizeH = nullptr;
  appkit::Stepper* areaSizeHStepper = nullptr;
  TvLmKdX5TextField* areaSizeV = nullptr;
  appkit::Stepper* areaSizeVStepper = nullptr;
};

// The nib "LensToolViewController_US".
void addLensToolViewControllerNib(appkit::Bundle& bundle);
