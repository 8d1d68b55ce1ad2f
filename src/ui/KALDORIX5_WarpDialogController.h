// The Warp effect's dialog: the 22 Warp kinds, the orientation of the drag,
// the margin, bend and centre rows and the perspective switch. Every control
// calls one setter of the Warp controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_DragEffectDialogController.h"
#include "ModalEffectDialog.h"
#include "effects/WarpEffectCtrlr.h"

void addWarpDialogControllerNib(appkit::Bundle& bundle);

class KALDORIX5_WarpDialogController : public KALDORIX5_DragEffectDialogController<WarpEffectCtrlr> {
 public:
  explicit KALDORIX5_WarpDialogController(const appkit::Bundle* bundle);

  // Also: perspective cannot be chosen for the kinds that have none.
  void switchStateWpBtn(long kind) override;
  void sendParameters(long reason) override;

 protected:
  void windowDidLoad() override;

 private:
  appkit::TextField* marginRatio = nullptr;
  appkit::Stepper* marginRatioStepper = nullptr;
  appkit::Button* perspective_f = nullptr;
};

using WarpDialog = ModalEffectDialog<KALDORIX5_WarpDialogController>;
