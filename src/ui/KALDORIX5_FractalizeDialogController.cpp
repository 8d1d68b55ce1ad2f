/*
 * Runs the Fractalize dialog for both the plain filter and the live effect. The constructor
 * registers outlets and builds most actions from two small factories, one for switches and one for
 * number fields. An action calls a setter on the effect controller and passes its error to
 * showFailure, and sendParameters goes the other way and loads all controls from the record.
 * Controls and controller are checked for null before use, so a missing one is skipped. Generators
 * count from 1 in the record but from 0 in the pop-up list, and the code converts between the two.
 */
#include "KALDORIX5_FractalizeDialogController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "TvLmKdX5TextField.h"
#include "effects/FractalizeEffectCtrlr.h"
#include "effects/FractalizeGenerators.h"
#include "effects/FractalizeLimits.h"

namespace {

// Shared by realAction and sendParameters, so that a typed value and a loaded one are shown alike.
constexpr int16_t kPrecision = 3;
constexpr int16_t kEffectHelpRow = 29;
constexpr int16_t kFilterHelpRow = 30;

unsigned char isOn(const appkit::Button* button) { return button && button->isOn() ? 1 : 0; }

// Generators are numbered from 1 while the table starts at 0, so generator 1 reads GART[0]. The
// range test comes first and keeps 0 or a number past the last generator from indexing outside the
// table.
bool reversible(int32_t generator) {
  return generator >= 1 && generator <= kFractalGeneratorCount && GART[generator - 1].reversible;
}

}  // namespace

KALDORIX5_FractalizeDialogController::KALDORIX5_FractalizeDialogController(const appkit::Bundle* bundle)
    : KALDORIX5_EffectDialogController("FractalizeDialogController_US", bundle) {
  addOutlet("fracGenerator", fracGenerator);
  addOutlet("reverseH_f", reverseH_f);
  addOutlet("reverseV_f", reverseV_f);
  addOutlet("fracGenHeight", fracGenHeight);
  addOutlet("fracGenHeightStepper", fracGenHeightStepper);
  addOutlet("fracLevel", fracLevel);
  addOutlet("gapSpaceRatio", gapSpaceRatio);
  addOutlet("gapSpaceRatioStepper", gapSpaceRatioStepper);
  addOutlet("shiftGapRatio", shiftGapRatio);
  addOutlet("shiftGapRatioStepper", shiftGapRatioStepper);
  addOutlet("fracDensity", fracDensity);
  addOutlet("fracDensityStepper", fracDensityStepper);
  addOutlet("fracUneven", fracUneven);
  addOutlet("fracUnevenStepper", fracUnevenStepper);
  addOutlet("fracUneven_f", fracUneven_f);
  addOutlet("fracUnevenGenerator_f", fracUnevenGenerator_f);
  addOutlet("constantSize_f", constantSize_f);
  addOutlet("fracUnevenUnit", fracUnevenUnit);
  addOutlet("newSequence", newSequence);

  addAction("fracGeneratorAction:", [this](appkit::Object*) {
    if (!controller() || !fracGenerator) return;
    // With no item selected the list reports -1, which makes the number below 0, and
    // showReversible then disables the Reverse box.
    const auto index = static_cast<int16_t>(fracGenerator->indexOfSelectedItem());
    // The setter is given the list index, not the generator number. Picking the third item passes
    // 2 here and 3 to showReversible.
    showFailure(controller()->set_fracGenerator(index));
    showReversible(index + 1);
  });
  // The button is captured by reference because the member is still null while the constructor
  // runs. The action reads the member when it fires, after the nib has filled it; a copy would
  // stay null.
  auto toggle = [this](const char* action, appkit::Button*& button,
                       AIErr (FractalizeEffectCtrlr::*setter)(unsigned char) KX_NODISCARD_MEMBER) {
    addAction(action, [this, &button, setter](appkit::Object*) {
      if (controller()) showFailure((controller()->*setter)(isOn(button)));
    });
  };
  toggle("reverseH_fAction:", reverseH_f, &FractalizeEffectCtrlr::set_reverseH_f);
  toggle("reverseV_fAction:", reverseV_f, &FractalizeEffectCtrlr::set_reverseV_f);
  toggle("fracUneven_fAction:", fracUneven_f, &FractalizeEffectCtrlr::set_fracUneven_f);
  toggle("fracUnevenGenerator_fAction:", fracUnevenGenerator_f, &FractalizeEffectCtrlr::set_fracUnevenGenerator_f);
  toggle("constantSize_fAction:", constantSize_f, &FractalizeEffectCtrlr::set_constantSize_f);
  // Field and stepper are captured by reference for the same reason as in toggle. Both controls
  // send the same action, so the sender is passed on to tell which one holds the new value.
  auto real = [this](const char* action, appkit::TextField*& field, appkit::Stepper*& stepper, RealSetter setter) {
    addAction(action, [this, &field, &stepper, setter](appkit::Object* sender) {
      realAction(sender, setter, field, stepper);
    });
  };
  real("fracGenHeightAction:", fracGenHeight, fracGenHeightStepper, &FractalizeEffectCtrlr::set_fracGenHeight);
  real("gapSpaceRatioAction:", gapSpaceRatio, gapSpaceRatioStepper, &FractalizeEffectCtrlr::set_gapSpaceRatio);
  real("shiftGapRatioAction:", shiftGapRatio, shiftGapRatioStepper, &FractalizeEffectCtrlr::set_shiftGapRatio);
  real("fracDensityAction:", fracDensity, fracDensityStepper, &FractalizeEffectCtrlr::set_fracDensity);
  real("fracUnevenAction:", fracUneven, fracUnevenStepper, &FractalizeEffectCtrlr::set_fracUneven);
  addAction("fracLevelAction:", [this](appkit::Object*) {
    if (controller() && fracLevel) showFailure(controller()->set_fracLevel(static_cast<int16_t>(fracLevel->indexOfSelectedItem())));
  });
  addAction("fracUnevenUnitAction:", [this](appkit::Object*) {
    // Flips between 0 and 1 before the setter runs, so the record and the title both get the new
    // unit: from 0 the state becomes 1 and the title "pt".
    unevenUnitState = unevenUnitState ? 0 : 1;
    if (controller()) showFailure(controller()->set_fracUnevenUnit(static_cast<int16_t>(unevenUnitState)));
    if (fracUnevenUnit) fracUnevenUnit->setTitle(unevenUnitState ? "pt" : "%");
  });
  addAction("newSequenceAction:", [this](appkit::Object*) {
    if (controller()) showFailure(controller()->set_newSequence());
  });
}

FractalizeEffectCtrlr* KALDORIX5_FractalizeDialogController::controller() const {
  // Gives null when there is no effect or when it is of another type, which is why callers test
  // the result.
  return dynamic_cast<FractalizeEffectCtrlr*>(fEffect);
}

int16_t KALDORIX5_FractalizeDialogController::helpRow() const {
  // The condition groups as (fEffect && liveEffect_f), so a missing effect falls back to the
  // filter's row.
  return fEffect && fEffect->liveEffect_f ? kEffectHelpRow : kFilterHelpRow;
}

void KALDORIX5_FractalizeDialogController::windowDidLoad() {
  KALDORIX5_EffectDialogController::windowDidLoad();
  // Pairs each number field with its stepper. The members have the general TextField type, and
  // only a TvLmKdX5TextField can take a stepper, hence the cast inside the loop.
  for (auto [field, stepper] : {std::pair{fracGenHeight, fracGenHeightStepper}, std::pair{gapSpaceRatio, gapSpaceRatioStepper},
                                std::pair{shiftGapRatio, shiftGapRatioStepper}, std::pair{fracDensity, fracDensityStepper},
                                std::pair{fracUneven, fracUnevenStepper}}) {
    if (!field) continue;
    field->setDelegate(this);
    if (auto* own = dynamic_cast<TvLmKdX5TextField*>(field)) own->setStepper(stepper);
  }
  window()->setTitle(std::string("KALDORIX5: ") +
                     (fEffect && fEffect->liveEffect_f ? "Fractalize Effect" : "Fractalize Filter"));
  // The unit button is kept out of sight, yet sendParameters still updates its title and state.
  if (fracUnevenUnit) fracUnevenUnit->setHidden(true);
  finishLoading(helpRow());
}

void KALDORIX5_FractalizeDialogController::showReversible(int32_t generator) {
  // Only the Reverse box depends on the generator; Upside Down stays as it is.
  if (reverseV_f) reverseV_f->setEnabled(reversible(generator));
}

void KALDORIX5_FractalizeDialogController::realAction(appkit::Object* sender, RealSetter setter,
                                                      appkit::TextField* field, appkit::Stepper* stepper) {
  auto* control = dynamic_cast<appkit::Control*>(sender);
  if (!control || !controller()) return;
  // Read from the sender, because field and stepper share this action and only the one just used
  // has the new value.
  double value = control->doubleValue();
  // The setter gets the address and may change the value. Showing it afterwards brings field and
  // stepper to the same number.
  showFailure((controller()->*setter)(&value));
  KALDORIX5_QVRUIUtils::storeNoUintsValue(value, kPrecision, field, stepper);
}

void KALDORIX5_FractalizeDialogController::sendParameters(long) {
  FractalizeEffectCtrlr* fractalize = controller();
  if (!fractalize) return;
  const FractalFilterParams& r = *fractalize->record;
  // Generator 1 is item 0 of the list. The level below is shifted by one in the same way.
  if (fracGenerator) fracGenerator->selectItemAtIndex(r.generator - 1);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.genHeight, kPrecision, fracGenHeight, fracGenHeightStepper);
  if (fracLevel) fracLevel->selectItemAtIndex(r.level - 1);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.gapSpaceRatio, kPrecision, gapSpaceRatio, gapSpaceRatioStepper);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.shiftGapRatio, kPrecision, shiftGapRatio, shiftGapRatioStepper);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.density, kPrecision, fracDensity, fracDensityStepper);
  KALDORIX5_QVRUIUtils::storeNoUintsValue(r.uneven, kPrecision, fracUneven, fracUnevenStepper);
  // The local state must follow the record, or the next click on the unit button would toggle from
  // an outdated value.
  unevenUnitState = r.unevenUnit;
  if (fracUnevenUnit) fracUnevenUnit->setTitle(r.unevenUnit ? "pt" : "%");
  if (reverseH_f) reverseH_f->setState(KALDORIX5_QVRUIUtils::switchState(r.reverseH));
  if (reverseV_f) reverseV_f->setState(KALDORIX5_QVRUIUtils::switchState(r.reverseV));
  // Enables or disables the Reverse box from the record's own 1-based number, so no shift is
  // needed here.
  showReversible(r.generator);
  if (constantSize_f) constantSize_f->setState(KALDORIX5_QVRUIUtils::switchState(r.constantSize));
  if (fracUneven_f) fracUneven_f->setState(KALDORIX5_QVRUIUtils::switchState(r.uneven_f));
  if (fracUnevenGenerator_f) fracUnevenGenerator_f->setState(KALDORIX5_QVRUIUtils::switchState(r.unevenGen_f));
}

void KALDORIX5_FractalizeDialogController::helpBtnAction(appkit::Object* sender) {
  // While the window is narrower than initWidth the help text is loaded first, and then the base
  // class handles the click.
  if (window() && window()->frame().size.width < initWidth) displayContentsAtIndex(helpRow(), fileFormat);
  KALDORIX5_EffectDialogController::helpBtnAction(sender);
}
