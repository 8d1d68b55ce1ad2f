// Runs an effect's dialog modally for its controller, whose result it sets (1
// cancelled, 0 accepted); the globals' dialogOpen_f flag is set while the
// wrapper lives.
#pragma once
#include "KALDORIX5_EffectDialogController.h"
#include "PluginBundle.h"
#include "core/KALDORIX4Globals.h"
#include "effects/EffectCtrlr.h"

template <class DialogController>
class ModalEffectDialog {
 public:
  explicit ModalEffectDialog(EffectCtrlr* controller) {
    DialogController dialog(pluginBundle());
    controller->result = runEffectDialogSession(dialog, controller) ? 1 : 0;
  }
  ~ModalEffectDialog() { g->dialogOpen_f = 0; }
  ModalEffectDialog(const ModalEffectDialog&) = delete;
  ModalEffectDialog& operator=(const ModalEffectDialog&) = delete;
};
