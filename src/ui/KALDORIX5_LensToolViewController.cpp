/*
 * Connects the lens panel's fields, steppers and boxes to a LensToolCtrlr. The constructor
 * registers outlets and actions by name, and awakeFromNib then pairs each field with its stepper.
 * From there data runs two ways: sendParameters converts the controller's record to display units
 * and fills the controls, while an action hands the entered value to a controller setter and shows
 * what comes back. The panel keeps no copy of the parameters, so the record stays the one source
 * for a refresh.
 */
#include "KALDORIX5_LensToolViewController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "core/Angles.h"
#include "tools/lens/LensToolCtrlr.h"

namespace {

constexpr int16_t kAmountPrecision = 3;
constexpr int16_t kLensLengthPrecision = 4;

// The record holds fractions and the panel shows percentages, so 0.25 appears as 25. Field and
// stepper get the same number, which keeps the next stepper click starting from the value on show.
void storePercent(double fraction, TvLmKdX5TextField* field, appkit::Stepper* stepper) {
  KALDORIX5_QVRUIUtils::storeNoUintsValue(fraction * 100, kAmountPrecision, field, stepper);
}

}  // namespace

// The strings must match the names used in the nib exactly, since they are the only link between a
// control there and a member or handler here. A new control needs its entry in both places.
KALDORIX5_LensToolViewController::KALDORIX5_LensToolViewController(const appkit::Bundle* bundle)
    : KALDORIX5_DistortionToolViewController("LensToolViewController_US", bundle, "transBtn", kLensTransformCount) {
  addOutlet("fishEyeLensBox", fishEyeLensBox);
  addOutlet("lupeLensBox", lupeLensBox);
  addOutlet("twirlLensBox", twirlLensBox);
  addOutlet("opticalLensBox", opticalLensBox);
  addOutlet("fishEyeAmount", fishEyeAmount);
  addOutlet("fishEyeAmountStepper", fishEyeAmountStepper);
  addOutlet("lupeAmount", lupeAmount);
  addOutlet("lupeAmountStepper", lupeAmountStepper);
  addOutlet("twirlAmount", twirlAmount);
  addOutlet("twirlAmountStepper", twirlAmountStepper);
  addOutlet("twirlCycle", twirlCycle);
  addOutlet("twirlCycleStepper", twirlCycleStepper);
  addOutlet("opticalAmountH", opticalAmountH);
  addOutlet("opticalAmountHStepper", opticalAmountHStepper);
  addOutlet("opticalAmountV", opticalAmountV);
  addOutlet("opticalAmountVStepper", opticalAmountVStepper);
  addOutlet("group_f", group_f);
  addOutlet("areaSizeH", areaSizeH);
  addOutlet("areaSizeHStepper", areaSizeHStepper);
  addOutlet("areaSizeV", areaSizeV);
  addOutlet("areaSizeVStepper", areaSizeVStepper);
  addAction("fishEyeAmountAction:", &KALDORIX5_LensToolViewController::fishEyeAmountAction);
  addAction("lupeAmountAction:", &KALDORIX5_LensToolViewController::lupeAmountAction);
  addAction("twirlAmountAction:", &KALDORIX5_LensToolViewController::twirlAmountAction);
  addAction("twirlCycleAction:", &KALDORIX5_LensToolViewController::twirlCycleAction);
  addAction("opticalAmountHAction:", &KALDORIX5_LensToolViewController::opticalAmountHAction);
  addAction("opticalAmountVAction:", &KALDORIX5_LensToolViewController::opticalAmountVAction);
  addAction("group_fAction:", &KALDORIX5_LensToolViewController::group_fAction);
  addAction("areaSizeHAction:", &KALDORIX5_LensToolViewController::areaSizeHAction);
  addAction("areaSizeVAction:", &KALDORIX5_LensToolViewController::areaSizeVAction);
}

// The base class does its own set-up first. The field and stepper pointers are used here, so their
// outlets must already be connected.
void KALDORIX5_LensToolViewController::awakeFromNib() {
  KALDORIX5_DistortionToolViewController::awakeFromNib();
  setUpField(fishEyeAmount, fishEyeAmountStepper);
  setUpField(lupeAmount, lupeAmountStepper);
  setUpField(twirlAmount, twirlAmountStepper);
  setUpField(twirlCycle, twirlCycleStepper);
  setUpField(opticalAmountH, opticalAmountHStepper);
  setUpField(opticalAmountV, opticalAmountVStepper);
  setUpField(areaSizeH, areaSizeHStepper);
  setUpField(areaSizeV, areaSizeVStepper);
}

// Gives null when there is no tool or when the tool is of another type. Callers test for that and
// leave without touching record or controls.
LensToolCtrlr* KALDORIX5_LensToolViewController::controller() const { return dynamic_cast<LensToolCtrlr*>(fTool()); }

void KALDORIX5_LensToolViewController::switchStateTransBtn(long kind) {
  KALDORIX5_DistortionToolViewController::switchStateTransBtn(kind);
  updateTransformItems(kind);
}

// The boxes share one frame, so at most one may be visible. Kind 2, for instance, shows the twirl
// box and hides the other three; a kind outside 0 to 3 hides all four.
void KALDORIX5_LensToolViewController::updateTransformItems(long kind) {
  fishEyeLensBox->setHidden(kind != 0);
  lupeLensBox->setHidden(kind != 1);
  twirlLensBox->setHidden(kind != 2);
  opticalLensBox->setHidden(kind != 3);
}

void KALDORIX5_LensToolViewController::sendParameters(long) {
  LensToolCtrlr* lens = controller();
  if (!lens) return;
  const LensToolParams& r = lens->record();
  // This goes through the override above, so the matching lens box is switched along with the
  // button row.
  switchStateTransBtn(r.transform);
  showTraceSwitch(r.trace_f);
  showTraceKind(r.traceKind);
  storePercent(r.fishEyeAmount, fishEyeAmount, fishEyeAmountStepper);
  storePercent(r.lupeAmount, lupeAmount, lupeAmountStepper);
  // The twirl angle is kept in radians but shown in degrees: a stored pi/2 appears as 90.
  KALDORIX5_QVRUIUtils::storeNoUintsValue(degreesFromRadians(r.twirlAmount), kAmountPrecision, twirlAmount,
                                          twirlAmountStepper);
  KALDORIX5_QVRUIUtils::storeLongValue(r.twirlCycle, twirlCycle, twirlCycleStepper);
  storePercent(r.opticalAmount.h, opticalAmountH, opticalAmountHStepper);
  storePercent(r.opticalAmount.v, opticalAmountV, opticalAmountVStepper);
  group_f->setState(r.group_f ? appkit::ControlState::on : appkit::ControlState::off);
  KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(r.areaSize.h, kLensLengthPrecision, areaSizeH, areaSizeHStepper);
  KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(r.areaSize.v, kLensLengthPrecision, areaSizeV, areaSizeVStepper);
  showTraceLeave(r.traceLeave);
  showTraceSteps(r.traceStep);
  // Runs last, once the trace switch, kind, leave and steps have been given the record's values.
  updateTraceItems();
}

// Shared path for the five amount fields, which differ only in setter and controls. The field and
// its stepper can both be the sender, so the result is written to both whichever one was used.
void KALDORIX5_LensToolViewController::amountAction(appkit::Control* sender,
                                                       void (LensToolCtrlr::*setter)(double*),
                                                       TvLmKdX5TextField* field, appkit::Stepper* stepper) {
  killFocus();
  LensToolCtrlr* lens = controller();
  if (!lens) return;
  // The setter gets the address of this local and may change it, so the number stored below is the
  // one the setter left, not necessarily the one typed.
  double percent = sender->doubleValue();
  (lens->*setter)(&percent);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(percent, kAmountPrecision, field, stepper);
}

void KALDORIX5_LensToolViewController::fishEyeAmountAction(appkit::Control* sender) {
  amountAction(sender, &LensToolCtrlr::set_fishEyeAmount, fishEyeAmount, fishEyeAmountStepper);
}

void KALDORIX5_LensToolViewController::lupeAmountAction(appkit::Control* sender) {
  amountAction(sender, &LensToolCtrlr::set_lupeAmount, lupeAmount, lupeAmountStepper);
}

// The number is passed on in degrees as entered, although the local in amountAction is called
// percent; no conversion to radians is made on this side.
void KALDORIX5_LensToolViewController::twirlAmountAction(appkit::Control* sender) {
  amountAction(sender, &LensToolCtrlr::set_twirlAmount, twirlAmount, twirlAmountStepper);
}

void KALDORIX5_LensToolViewController::opticalAmountHAction(appkit::Control* sender) {
  amountAction(sender, &LensToolCtrlr::set_opticalAmountH, opticalAmountH, opticalAmountHStepper);
}

void KALDORIX5_LensToolViewController::opticalAmountVAction(appkit::Control* sender) {
  amountAction(sender, &LensToolCtrlr::set_opticalAmountV, opticalAmountV, opticalAmountVStepper);
}

void KALDORIX5_LensToolViewController::twirlCycleAction(appkit::Control* sender) {
  killFocus();
  LensToolCtrlr* lens = controller();
  if (!lens) return;
  long cycles = sender->integerValue();
  lens->set_twirlCycle(cycles);
  KALDORIX5_QVRUIUtils::storeLongValue(cycles, twirlCycle, twirlCycleStepper);
}

// Reads the outlet rather than the sender and passes the state on as 1 or 0.
void KALDORIX5_LensToolViewController::group_fAction(appkit::Control*) {
  killFocus();
  if (LensToolCtrlr* lens = controller()) lens->set_group_f(group_f->isOn() ? 1 : 0);
}

void KALDORIX5_LensToolViewController::areaSizeHAction(appkit::Control* sender) {
  killFocus();
  LensToolCtrlr* lens = controller();
  if (!lens) return;
  // Sizes travel as text, not as numbers. The setter receives the typed string and the precision
  // and hands back the text to display, which then goes to both field and stepper.
  std::string shown;
  lens->set_areaSizeH(sender->stringValue(), kLensLengthPrecision, shown);
  KALDORIX5_QVRUIUtils::storeAIUnicodeString(shown, areaSizeH, areaSizeHStepper);
}

void KALDORIX5_LensToolViewController::areaSizeVAction(appkit::Control* sender) {
  killFocus();
  LensToolCtrlr* lens = controller();
  if (!lens) return;
  std::string shown;
  lens->set_areaSizeV(sender->stringValue(), kLensLengthPrecision, shown);
  KALDORIX5_QVRUIUtils::storeAIUnicodeString(shown, areaSizeV, areaSizeVStepper);
}
