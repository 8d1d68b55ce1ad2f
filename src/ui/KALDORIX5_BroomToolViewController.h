// The Broom tool's panel: the Craft panel's controls and the switch that
// moves a fully selected group as one object.
#pragma once
#include "BrushToolViewController.h"
#include "tools/broom/BroomToolCtrlr.h"

class KALDORIX5_BroomToolViewController : public BrushToolViewController<BroomToolCtrlr> {
 public:
  explicit KALDORIX5_BroomToolViewController(const appkit::Bundle* bundle);

 private:
  void showOwnSwitches() override;
  void group_fAction(appkit::Control* sender);

  appkit::Button* group_f = nullptr;
};

// The nib "BroomToolViewController_US".
void addBroomToolViewControllerNib(appkit::Bundle& bundle);
