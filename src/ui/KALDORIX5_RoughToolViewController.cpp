/*
 * Runs the roughening panel against the current tool, which controller() looks up afresh on each
 * call. sendParameters fills the controls from the tool's record, and each action sends one value
 * back. Radius travels as text in both directions, while the trace steps travel as an integer. The
 * trace controls follow the trace checkbox rather than the record, so updateTraceItems has to run
 * after that checkbox is set.
 */
#include "KALDORIX5_RoughToolViewController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "tools/rough/RoughToolCtrlr.h"

namespace {

// Used both for showing the radius and for committing it, so the two agree on precision.
constexpr int16_t kRoughLengthPrecision = 4;

}  // namespace

KALDORIX5_RoughToolViewController::KALDORIX5_RoughToolViewController(const appkit::Bundle* bundle)
    : KALDORIX5_ToolViewController("RoughToolViewController_US", bundle) {
  // The names have to match those given in addRoughToolViewControllerNib.
  addOutlet("roughStyle", roughStyle);
  addOutlet("radius", radius);
  addOutlet("radiusStepper", radiusStepper);
  addOutlet("trace_f", trace_f);
  addOutlet("traceKind", traceKind);
  addOutlet("traceStepLabel", traceStepLabel);
  addOutlet("traceStep", traceStep);
  addOutlet("traceStepStepper", traceStepStepper);
  addOutlet("traceChangeRndSeed_f", traceChangeRndSeed_f);
  addAction("roughStyleAction:", &KALDORIX5_RoughToolViewController::roughStyleAction);
  addAction("radiusAction:", &KALDORIX5_RoughToolViewController::radiusAction);
  addAction("trace_fAction:", &KALDORIX5_RoughToolViewController::trace_fAction);
  addAction("traceKindAction:", &KALDORIX5_RoughToolViewController::traceKindAction);
  addAction("traceStepAction:", &KALDORIX5_RoughToolViewController::traceStepAction);
  addAction("traceChangeRndSeed_fAction:", &KALDORIX5_RoughToolViewController::traceChangeRndSeed_fAction);
}

void KALDORIX5_RoughToolViewController::awakeFromNib() {
  KALDORIX5_ToolViewController::awakeFromNib();
  // Both number fields get the same setup: this object as delegate, and a stepper with a symmetric
  // range and a step of 1.
  for (auto [field, stepper] : {std::pair{radius, radiusStepper}, std::pair{traceStep, traceStepStepper}}) {
    if (field) field->setDelegate(this);
    KALDORIX5_QVRUIUtils::validateStepper(stepper, -kStandardStepperLimit, kStandardStepperLimit, 1);
  }
}

RoughToolCtrlr* KALDORIX5_RoughToolViewController::controller() const {
  // Gives null when there is no tool or when it is of another type, so callers test the result
  // before using it.
  return dynamic_cast<RoughToolCtrlr*>(fTool());
}

void KALDORIX5_RoughToolViewController::sendParameters(long) {
  RoughToolCtrlr* rough = controller();
  if (!rough) return;
  const RoughToolParams& r = rough->record();
  roughStyle->selectCellAtRow(0, r.roughStyle);
  trace_f->setState(KALDORIX5_QVRUIUtils::switchState(r.trace_f));
  traceKind->selectItemAtIndex(r.traceKind);
  traceChangeRndSeed_f->setState(KALDORIX5_QVRUIUtils::switchState(r.traceChangeRndSeed_f));
  KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(r.radius, kRoughLengthPrecision, radius, radiusStepper);
  KALDORIX5_QVRUIUtils::storeLongValue(static_cast<int64_t>(r.traceStep), traceStep, traceStepStepper);
  // Has to follow the setState on trace_f above, because it reads the checkbox.
  updateTraceItems();
}

void KALDORIX5_RoughToolViewController::updateTraceItems() {
  // Taking the state from the checkbox lets trace_fAction use this method as well, without a
  // record.
  const bool on = trace_f->isOn();
  traceKind->setEnabled(on);
  KALDORIX5_QVRUIUtils::setEnabledLabel(traceStepLabel, on);
  traceStep->setEnabled(on);
  traceStepStepper->setEnabled(on);
  traceChangeRndSeed_f->setEnabled(on);
}

void KALDORIX5_RoughToolViewController::roughStyleAction(appkit::Control*) {
  killFocus();
  // The matrix has one row, so the column alone is the style: 0 for Line, 1 for Curve.
  if (RoughToolCtrlr* rough = controller()) rough->set_roughStyle(static_cast<short>(roughStyle->selectedColumn()));
}

void KALDORIX5_RoughToolViewController::radiusAction(appkit::Control* sender) {
  killFocus();
  RoughToolCtrlr* rough = controller();
  if (!rough) return;
  std::string shown;
  // The setter gets the text as typed along with the precision, and the text it leaves in shown
  // replaces the contents of the field and stepper.
  rough->set_radius(sender->stringValue(), kRoughLengthPrecision, shown);
  KALDORIX5_QVRUIUtils::storeAIUnicodeString(shown, radius, radiusStepper);
}

void KALDORIX5_RoughToolViewController::trace_fAction(appkit::Control*) {
  killFocus();
  if (RoughToolCtrlr* rough = controller()) rough->set_trace_f(trace_f->isOn() ? 1 : 0);
  // Runs even when there is no controller, so the trace controls still match the checkbox.
  updateTraceItems();
}

void KALDORIX5_RoughToolViewController::traceKindAction(appkit::Control*) {
  killFocus();
  // The popup index is stored as the kind, so the order of titles in the nib matters.
  if (RoughToolCtrlr* rough = controller()) rough->set_traceKind(static_cast<short>(traceKind->indexOfSelectedItem()));
}

void KALDORIX5_RoughToolViewController::traceStepAction(appkit::Control* sender) {
  killFocus();
  RoughToolCtrlr* rough = controller();
  if (!rough) return;
  long steps = sender->integerValue();
  rough->set_traceStep(steps);
  // Field and stepper are both rewritten from steps, so they agree whichever of them sent the
  // action.
  KALDORIX5_QVRUIUtils::storeLongValue(steps, traceStep, traceStepStepper);
}

void KALDORIX5_RoughToolViewController::traceChangeRndSeed_fAction(appkit::Control*) {
  killFocus();
  if (RoughToolCtrlr* rough = controller()) rough->set_traceChangeRndSeed_f(traceChangeRndSeed_f->isOn() ? 1 : 0);
}
