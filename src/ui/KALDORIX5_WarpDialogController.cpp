/*
 * Connects the Warp dialog's margin row and perspective switch to the effect controller, on top of
 * the rows shared by the drag effects. Edits go through actions to the controller's setters, and
 * sendParameters brings the record back into the controls. The outlets are filled from the nib, so
 * the code that uses the switch checks it for null first.
 */
#include "KALDORIX5_WarpDialogController.h"

#include "tools/warp/WarpDrivers.h"

namespace {

constexpr int16_t kWarpHelpRow = 32;
// The kinds without a perspective.
constexpr long kFlatKinds[] = {13, 21};

}  // namespace

// The nib, outlet and action names have to equal those in addWarpDialogControllerNib. The actions
// capture this and read the outlets when they run, since the pointers are still null here.
KALDORIX5_WarpDialogController::KALDORIX5_WarpDialogController(const appkit::Bundle* bundle)
    : KALDORIX5_DragEffectDialogController("WarpDialogController_US", bundle, kWarpTransformCount, "Warp Effect",
                                           kWarpHelpRow) {
  addOutlet("marginRatio", marginRatio);
  addOutlet("marginRatioStepper", marginRatioStepper);
  addOutlet("perspective_f", perspective_f);
  addAction("marginRatioAction:", [this](appkit::Object* sender) {
    realAction(sender, &WarpEffectCtrlr::set_marginRatio, marginRatio, marginRatioStepper, nullptr, 1);
  });
  addAction("perspective_fAction:", [this](appkit::Object*) {
    if (controller() && perspective_f) showFailure(controller()->set_perspective_f(perspective_f->isOn() ? 1 : 0));
  });
}

// The margin row is linked between the two shared steps, once loadDragRows has run and before
// finishDragRows closes the setup.
void KALDORIX5_WarpDialogController::windowDidLoad() {
  loadDragRows();
  linkEffectField(marginRatio, marginRatioStepper, this, 1);
  finishDragRows();
}

void KALDORIX5_WarpDialogController::switchStateWpBtn(long kind) {
  KALDORIX5_DragEffectDialogController::switchStateWpBtn(kind);
  // Kinds 13 and 21 disable the switch and other kinds enable it. This line leaves its on or off
  // state alone.
  if (perspective_f) perspective_f->setEnabled(kind != kFlatKinds[0] && kind != kFlatKinds[1]);
}

void KALDORIX5_WarpDialogController::sendParameters(long reason) {
  KALDORIX5_DragEffectDialogController::sendParameters(reason);
  if (!controller()) return;
  const WarpEffectParams& r = *controller()->record;
  if (perspective_f) perspective_f->setState(r.perspective_f ? appkit::ControlState::on : appkit::ControlState::off);
  // The record holds a ratio and the row shows percent: 0.25 appears as 25. There is no slider,
  // hence the nullptr.
  showEffectValue(r.marginRatio * 100.0, marginRatio, marginRatioStepper, nullptr);
}
