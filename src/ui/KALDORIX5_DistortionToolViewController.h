// Base of the tool panels that have a row of transform buttons and the trace
// block (Warp, Wave, Lens, Craft, Broom). Button i stands for transform kind i
// and is on exactly while that kind is chosen. The trace block is the trace
// switch, the trace kind popup, the free-trace distance row (kind 0) and the
// step row (the other kinds); only the row of the chosen kind shows, and the
// kind and that row can be used only while the trace is on. Every action ends
// editing first; no field is linked to its stepper.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "KALDORIX5_ToolViewController.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Button.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "tools/common/ToolPanelSetters.h"

class KALDORIX5_DistortionToolViewController : public KALDORIX5_ToolViewController {
 public:
  // The buttons are the outlets buttonPrefix01, buttonPrefix02, ... with the
  // actions buttonPrefix01Action:, ...
  KALDORIX5_DistortionToolViewController(std::string nibName, const appkit::Bundle* bundle,
                                         const std::string& buttonPrefix, int buttonCount);

  // Collects the buttons in outlet order, each tagged with its position, and
  // sets up the trace block's fields and steppers.
  void awakeFromNib() override;
  // Turns on the button of the kind, all others off.
  virtual void switchStateTransBtn(long kind);
  // Shows the row of the chosen trace kind and lets the kind and the row be
  // used while the trace is on.
  virtual void updateTraceItems();

  const std::vector<appkit::Button*>& transButton() const { return transButton_; }

 protected:
  // The view controller answers Return in the field; the stepper gets the
  // standard limits.
  void setUpField(appkit::TextField* field, appkit::Stepper* stepper);
  void showTrace(uint8_t on, int16_t kind, double leave, double steps);
  // The parts of showTrace, for panels that show them apart.
  void showTraceSwitch(uint8_t on);
  void showTraceKind(int16_t kind);
  void showTraceLeave(double leave);
  void showTraceSteps(double steps);
  // The free-trace distance row, or the step row, shown and used while the
  // trace is on; the kind popup usable when kindEnabled.
  void showTraceRows(bool free, bool kindEnabled);
  bool traceIsOn() const;
  appkit::PopUpButton* traceKindPopup() const { return traceKind; }
  // What a transform button does after its kind is stored.
  virtual void transBtnActionTail(long) {}
  ToolPanelSetters* setters() const { return dynamic_cast<ToolPanelSetters*>(fTool()); }

 private:
  void transBtnAction(appkit::Control* sender);
  void trace_fAction(appkit::Control* sender);
  void traceKindAction(appkit::Control* sender);
  void traceLeaveAction(appkit::Control* sender);
  void traceStepAction(appkit::Control* sender);

  std::vector<appkit::Button*> buttonOutlets_;
  std::vector<appkit::Button*> transButton_;
  appkit::Button* trace_f = nullptr;
  appkit::PopUpButton* traceKind = nullptr;
  appkit::TextField* traceLeaveLabel = nullptr;
  TvLmKdX5TextField* traceLeave = nullptr;
  appkit::Stepper* traceLeaveStepper = nullptr;
  appkit::TextField* traceStepLabel = nullptr;
  TvLmKdX5TextField* traceStep = nullptr;
  appkit::Stepper* traceStepStepper = nullptr;
};
