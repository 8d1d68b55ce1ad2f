/*
 * Drives the Warp tool's panel, showing the tool controller's record and passing edits of the
 * margin and the perspective switch to its setters. The controller is looked up again for each
 * refresh or edit instead of being stored, so a change of tool cannot leave an old pointer here.
 * Kind buttons and trace block are handled through the shared distortion panel class.
 */
#include "KALDORIX5_WarpToolViewController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "tools/warp/WarpDrivers.h"
#include "tools/warp/WarpToolCtrlr.h"

namespace {

constexpr int16_t kRatioPrecision = 3;

// The kinds whose warp has no perspective.
bool ignoresPerspective(long kind) { return kind == 13 || kind == 21; }

}  // namespace

// The prefix "wpBtn" has to be the one given to addTransformButtons in this panel's nib.
KALDORIX5_WarpToolViewController::KALDORIX5_WarpToolViewController(const appkit::Bundle* bundle)
    : KALDORIX5_DistortionToolViewController("WarpToolViewController_US", bundle, "wpBtn", kWarpTransformCount) {
  addOutlet("marginRatio", marginRatio);
  addOutlet("marginRatioStepper", marginRatioStepper);
  addOutlet("perspective_f", perspective_f);
  addAction("marginRatioAction:", &KALDORIX5_WarpToolViewController::marginRatioAction);
  addAction("perspective_fAction:", &KALDORIX5_WarpToolViewController::perspective_fAction);
}

void KALDORIX5_WarpToolViewController::awakeFromNib() {
  KALDORIX5_DistortionToolViewController::awakeFromNib();
  setUpField(marginRatio, marginRatioStepper);
}

// Gives null when there is no current tool or it is not a Warp tool; callers then leave the record
// and the controls as they are.
WarpToolCtrlr* KALDORIX5_WarpToolViewController::controller() const { return dynamic_cast<WarpToolCtrlr*>(fTool()); }

// perspective_f has to be connected by now, so this must not run before the nib is loaded.
void KALDORIX5_WarpToolViewController::switchStateTransBtn(long kind) {
  KALDORIX5_DistortionToolViewController::switchStateTransBtn(kind);
  perspective_f->setEnabled(!ignoresPerspective(kind));
}

void KALDORIX5_WarpToolViewController::sendParameters(long) {
  WarpToolCtrlr* warp = controller();
  if (!warp) return;
  const WarpToolParams& r = warp->record();
  // Selecting the kind also enables or disables the perspective switch; the next line then sets
  // its state, which is shown even for a kind that ignores it.
  switchStateTransBtn(r.transform);
  perspective_f->setState(r.perspective_f ? appkit::ControlState::on : appkit::ControlState::off);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.marginRatio * 100, kRatioPrecision, marginRatio, marginRatioStepper);
  showTrace(r.trace_f, r.traceKind, r.traceLeave, r.traceStep);
}

// The setter takes percent through a pointer and may change it, so the value shown afterwards is
// the one it kept. The record holds the ratio instead, which is why sendParameters multiplies by
// 100: 0.125 shows as 12.5.
void KALDORIX5_WarpToolViewController::marginRatioAction(appkit::Control* sender) {
  killFocus();
  WarpToolCtrlr* warp = controller();
  if (!warp) return;
  double percent = sender->doubleValue();
  warp->set_marginRatio(&percent);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(percent, kRatioPrecision, marginRatio, marginRatioStepper);
}

void KALDORIX5_WarpToolViewController::perspective_fAction(appkit::Control*) {
  killFocus();
  // Reads the switch itself, not the sender, and passes its state on as 1 or 0.
  if (WarpToolCtrlr* warp = controller()) warp->set_perspective_f(perspective_f->isOn() ? 1 : 0);
}
