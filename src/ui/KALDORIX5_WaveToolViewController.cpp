/*
 * Drives the Wave tool's panel: a refresh copies the tool's record into the kind buttons, the
 * cycle row and the trace block, and an edit of the cycle goes to the tool's setter. The current
 * tool is looked up each time, and nothing is shown or set when it is not a Wave tool.
 */
#include "KALDORIX5_WaveToolViewController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "tools/wave/WaveDrivers.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

constexpr int16_t kCyclePrecision = 3;

}  // namespace

// The prefix "transBtn" has to match the one in this panel's nib; the Warp panel uses "wpBtn" with
// the same base class.
KALDORIX5_WaveToolViewController::KALDORIX5_WaveToolViewController(const appkit::Bundle* bundle)
    : KALDORIX5_DistortionToolViewController("WaveToolViewController_US", bundle, "transBtn", kWaveTransformCount) {
  addOutlet("cycle", cycle);
  addOutlet("cycleStepper", cycleStepper);
  addAction("cycleAction:", &KALDORIX5_WaveToolViewController::cycleAction);
}

void KALDORIX5_WaveToolViewController::awakeFromNib() {
  KALDORIX5_DistortionToolViewController::awakeFromNib();
  setUpField(cycle, cycleStepper);
}

WaveToolCtrlr* KALDORIX5_WaveToolViewController::controller() const { return dynamic_cast<WaveToolCtrlr*>(fTool()); }

void KALDORIX5_WaveToolViewController::sendParameters(long) {
  WaveToolCtrlr* wave = controller();
  if (!wave) return;
  const WaveToolParams& r = wave->record();
  switchStateTransBtn(r.transform);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.cycle, kCyclePrecision, cycle, cycleStepper);
  showTrace(r.trace_f, r.traceKind, r.traceLeave, r.traceStep);
}

// The setter may change the value through the pointer, so the field and stepper are written again
// afterwards and show what was kept.
void KALDORIX5_WaveToolViewController::cycleAction(appkit::Control* sender) {
  killFocus();
  WaveToolCtrlr* wave = controller();
  if (!wave) return;
  double value = sender->doubleValue();
  wave->set_cycle(&value);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(value, kCyclePrecision, cycle, cycleStepper);
}
