/*
 * Passes user preset names on to the effect dialog, and drops them when viewController is not one.
 */
#include "KALDORIX4Ctrlr.h"
#include "ui/KALDORIX5_EffectDialogController.h"

void KALDORIX4DialogCtrlr::insertUserPresetMenuItems(_PresetName_* names, unsigned int count) {
  if (auto* dialog = dynamic_cast<KALDORIX5_EffectDialogController*>(viewController))
    dialog->sendPresets(names, static_cast<int>(count));
}
