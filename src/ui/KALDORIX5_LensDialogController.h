// The Lens effect's dialog: the lens kind buttons (the optical kind's hidden),
// each kind's box of controls, the lens area's centre and size (Shift links
// the two sizes), the lens style and the outline switch. Every control calls
// one setter of the Lens controller and shows what the setter kept.
#pragma once
#include <vector>

#include "KALDORIX5_DragEffectDialogController.h"
#include "ModalEffectDialog.h"
#include "appkit/Box.h"
#include "effects/LensEffectCtrlr.h"

void addLensDialogControllerNib(appkit::Bundle& bundle);

class KALDORIX5_LensDialogController : public KALDORIX5_EffectDialogController {
 public:
  explicit KALDORIX5_LensDialogController(const appkit::Bundle* bundle);

  const std::vector<appkit::Button*>& transButton() const { return transButton_; }
  // Button i on exactly when i is the kind, and the kind's box shown.
  void switchStateTransBtn(long kind);
  void updateTransformItems(long kind);
  void sendParameters(long reason) override;
  void helpBtnAction(appkit::Object* sender) override;

 protected:
  void windowDidLoad() override;

 private:
  using RealSetter KX_NODISCARD_MEMBER = AIErr (LensEffectCtrlr::*)(double*);
  struct ValueRow {
    appkit::TextField* field = nullptr;
    appkit::Stepper* stepper = nullptr;
    appkit::Slider* slider = nullptr;
  };

  LensEffectCtrlr* controller() const;
  void addRow(const char* name, ValueRow& row, RealSetter setter);
  void realAction(appkit::Object* sender, RealSetter setter, ValueRow& row);
  void sizeAction(appkit::Object* sender, ValueRow& row, RealSetter setter);
  void showCentreAndSize();

  appkit::Button* transBtns_[4] = {};
  std::vector<appkit::Button*> transButton_;
  appkit::Box* fishEyeLensBox = nullptr;
  appkit::Box* lupeLensBox = nullptr;
  appkit::Box* twirlLensBox = nullptr;
  appkit::Box* opticalLensBox = nullptr;
  ValueRow fishEyeAmount, lupeAmount, twirlAmount, opticalAmountH, opticalAmountV;
  ValueRow centerRatioH, centerRatioV, sizeRatioH, sizeRatioV;
  appkit::TextField* twirlCycle = nullptr;
  appkit::Stepper* twirlCycleStepper = nullptr;
  appkit::Button* group_f = nullptr;
  appkit::Matrix* lensStyle = nullptr;
  appkit::Button* showLens_f = nullptr;
  appkit::Button* resetArea = nullptr;
};

using LensDialog = ModalEffectDialog<KALDORIX5_LensDialogController>;
