// The Roughening tool's panel: line or curve style, the brush radius and a
// trace block of its own (step kinds only, the steps, and new random numbers
// for each copy), which can be used only while the trace is on.
#pragma once
#include "KALDORIX5_ToolViewController.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Button.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"

class RoughToolCtrlr;

class KALDORIX5_RoughToolViewController : public KALDORIX5_ToolViewController {
 public:
  explicit KALDORIX5_RoughToolViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  // Every control from the record; the reason is ignored.
  void sendParameters(long reason) override;
  void updateTraceItems();

 private:
  RoughToolCtrlr* controller() const;
  void roughStyleAction(appkit::Control* sender);
  void radiusAction(appkit::Control* sender);
  void trace_fAction(appkit::Control* sender);
  void traceKindAction(appkit::Control* sender);
  void traceStepAction(appkit::Control* sender);
  void traceChangeRndSeed_fAction(appkit::Control* sender);

  appkit::Matrix* roughStyle = nullptr;
  TvLmKdX5TextField* radius = nullptr;
  appkit::Stepper* radiusStepper = nullptr;
  appkit::Button* trace_f = nullptr;
  appkit::PopUpButton* traceKind = nullptr;
  appkit::TextField* traceStepLabel = nullptr;
  TvLmKdX5TextField* traceStep = nullptr;
  appkit::Stepper* traceStepStepper = nullptr;
  appkit::Button* traceChangeRndSeed_f = nullptr;
};

// The nib "RoughToolViewController_US".
void addRoughToolViewControllerNib(appkit::Bundle& bundle);
