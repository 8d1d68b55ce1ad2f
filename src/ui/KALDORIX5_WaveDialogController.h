// The Wave effect's dialog: the five Wave kinds, the orientation of the drag
// and the cycle, bend and centre rows. Every control calls one setter of the
// Wave controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_DragEffectDialogController.h"
#include "ModalEffectDialog.h"
#include "effects/WaveEffectCtrlr.h"

void addWaveDialogControllerNib(appkit::Bundle& bundle);

class KALDORIX5_WaveDialogController : public KALDORIX5_DragEffectDialogController<WaveEffectCtrlr> {
 public:
  explicit KALDORIX5_WaveDialogController(const appkit::Bundle* bundle);

  void sendParameters(long reason) override;

 protected:
  void windowDidLoad() override;

 private:
  appkit::TextField* cycle = nullptr;
  appkit::Stepper* cycleStepper = nullptr;
  appkit::Slider* cycleSlider = nullptr;
};

using WaveDialog = ModalEffectDialog<KALDORIX5_WaveDialogController>;
