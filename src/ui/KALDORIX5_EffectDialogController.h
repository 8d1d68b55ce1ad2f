// Base of the effect dialogs' window controllers, as their controllers reach
// them: the dialog's preset popup is rebuilt from the names given.
#pragma once
#include <string>

#include "appkit/WindowController.h"
#include "core/PresetNames.h"

class KALDORIX5_EffectDialogController : public appkit::WindowController {
 public:
  using appkit::WindowController::WindowController;

  virtual void sendPresets(const _PresetName_* names, int count) = 0;
};
