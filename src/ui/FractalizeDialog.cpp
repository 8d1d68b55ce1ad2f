/*
 * Runs the whole dialog session inside the constructor, so the controller already has its result
 * when construction returns; destruction clears the open flag.
 */
#include "FractalizeDialog.h"

#include "KALDORIX5_FractalizeDialogController.h"
#include "PluginBundle.h"
#include "core/KALDORIX4Globals.h"
#include "effects/FractalizeEffectCtrlr.h"

FractalizeDialog::FractalizeDialog(FractalizeEffectCtrlr* controller) {
  KALDORIX5_FractalizeDialogController dialog(pluginBundle());
  controller->result = runEffectDialogSession(dialog, controller) ? 1 : 0;
}

FractalizeDialog::~FractalizeDialog() { g->dialogOpen_f = 0; }
