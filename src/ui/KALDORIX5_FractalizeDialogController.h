// The Fractalize dialog, for the filter and the live effect alike: every
// control calls one setter of the Fractalize controller and shows what the
// setter kept.
#pragma once
#include <cstdint>

#include "KALDORIX5_EffectDialogController.h"
#include "ModalEffectDialog.h"
#include "appkit/Stepper.h"

class FractalizeEffectCtrlr;

// The generator pictures in the bundle, one per generator.
void addFractalizeGeneratorImages(appkit::Bundle& bundle);
// The nib looks up the generator pictures by the names that addFractalizeGeneratorImages
// registers, so both must be given the same bundle.
void addFractalizeDialogControllerNib(appkit::Bundle& bundle);

class KALDORIX5_FractalizeDialogController : public KALDORIX5_EffectDialogController {
 public:
  explicit KALDORIX5_FractalizeDialogController(const appkit::Bundle* bundle);

  // The reason is ignored here: the controls are reloaded in full on each call.
  void sendParameters(long reason) override;
  void helpBtnAction(appkit::Object* sender) override;

  // 0 stands for percent and any other value for points. It mirrors the record's unevenUnit, since
  // the button itself only carries a title.
  int32_t unevenUnitState = 0;

 protected:
  void windowDidLoad() override;

 private:
  // Null when the current effect is not a Fractalize one.
  FractalizeEffectCtrlr* controller() const;
  int16_t helpRow() const;
  using RealSetter KX_NODISCARD_MEMBER = AIErr (FractalizeEffectCtrlr::*)(double*);
  // The setter receives a pointer and may overwrite the number, so the field shows the value after
  // the call and not the raw input.
  void realAction(appkit::Object* sender, RealSetter setter, appkit::TextField* field, appkit::Stepper* stepper);
  // Takes the generator number counted from 1, not a list index.
  void showReversible(int32_t generator);

  appkit::PopUpButton* fracGenerator = nullptr;
  appkit::Button* reverseH_f = nullptr;
  appkit::Button* reverseV_f = nullptr;
  // Declared with the general type; the nib creates TvLmKdX5TextField objects here, and
  // windowDidLoad casts back to reach the stepper link.
  appkit::TextField* fracGenHeight = nullptr;
  appkit::Stepper* fracGenHeightStepper = nullptr;
  appkit::PopUpButton* fracLevel = nullptr;
  appkit::TextField* gapSpaceRatio = nullptr;
  appkit::Stepper* gapSpaceRatioStepper = nullptr;
  appkit::TextField* shiftGapRatio = nullptr;
  appkit::Stepper* shiftGapRatioStepper = nullptr;
  appkit::TextField* fracDensity = nullptr;
  appkit::Stepper* fracDensityStepper = nullptr;
  appkit::TextField* fracUneven = nullptr;
  appkit::Stepper* fracUnevenStepper = nullptr;
  appkit::Button* fracUneven_f = nullptr;
  appkit::Button* fracUnevenGenerator_f = nullptr;
  appkit::Button* constantSize_f = nullptr;
  appkit::Button* fracUnevenUnit = nullptr;
  appkit::Button* newSequence = nullptr;
};

using FractalizeDialog = ModalEffectDialog<KALDORIX5_FractalizeDialogController>;
