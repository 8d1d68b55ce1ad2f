/*
 * Adds the cycle row to the dialog shared by the drag effects. The field, stepper and slider send
 * one action, which hands the value to the Wave controller's setter, and sendParameters shows the
 * record's cycle in all three.
 */
#include "KALDORIX5_WaveDialogController.h"

#include "tools/wave/WaveDrivers.h"

namespace {

constexpr int16_t kWaveHelpRow = 33;
constexpr double kCycleIncrement = 0.5;
// The slider takes the cycle to the nearest tenth.
constexpr double kCycleSliderSteps = 10;

}  // namespace

KALDORIX5_WaveDialogController::KALDORIX5_WaveDialogController(const appkit::Bundle* bundle)
    : KALDORIX5_DragEffectDialogController("WaveDialogController_US", bundle, kWaveTransformCount, "Wave Effect",
                                           kWaveHelpRow) {
  addOutlet("cycle", cycle);
  addOutlet("cycleStepper", cycleStepper);
  addOutlet("cycleSlider", cycleSlider);
  addAction("cycleAction:", [this](appkit::Object* sender) {
    // The slider's steps per unit are passed along so that a drag to 2.37 becomes 2.4.
    realAction(sender, &WaveEffectCtrlr::set_cycle, cycle, cycleStepper, cycleSlider, kCycleSliderSteps);
  });
}

void KALDORIX5_WaveDialogController::windowDidLoad() {
  loadDragRows();
  // Field and stepper are linked and the slider is given its range after loadDragRows and before
  // finishDragRows, as the shared setup expects of a dialog's own rows.
  linkEffectField(cycle, cycleStepper, this, kCycleIncrement);
  setUpEffectSlider(cycleSlider, 0, 100, 1);
  finishDragRows();
}

void KALDORIX5_WaveDialogController::sendParameters(long reason) {
  KALDORIX5_DragEffectDialogController::sendParameters(reason);
  // The cycle is shown as stored, without the factor of 100 that a ratio needs.
  if (controller()) showEffectValue(controller()->record->cycle, cycle, cycleStepper, cycleSlider);
}
