/*
 * Ties the controls of the lens dialog to the setters of LensEffectCtrlr. The constructor binds
 * outlets and actions, windowDidLoad prepares the controls, and sendParameters fills them from the
 * effect's record. An edit of a real value travels the other way: it is read from the sender,
 * passed to a setter by pointer and then shown in the row's field, stepper and slider. The record
 * keeps ratios and radians while the controls show percent and degrees. Actions do nothing while
 * no lens controller is attached.
 */
#include "KALDORIX5_LensDialogController.h"

#include <cstdio>
#include <string>

#include "appkit/Application.h"
#include "core/Angles.h"
#include "KALDORIX5_QVRUIUtils.h"

namespace {

constexpr int16_t kLensHelpRow = 31;
// Kinds count from 0, so this is the button bound as transBtn04.
constexpr long kOpticalKind = 3;

bool shiftHeld() { return appkit::Application::shared().modifierFlags() & appkit::ModifierFlag::shift; }

}  // namespace

KALDORIX5_LensDialogController::KALDORIX5_LensDialogController(const appkit::Bundle* bundle)
    : KALDORIX5_EffectDialogController("LensDialogController_US", bundle) {
  for (int k = 0; k < 4; ++k) {
    char name[16];
    // k = 0 gives "transBtn01" and the action "transBtn01Action:", the names that the nib builds
    // too. Ten characters and the terminator fit the buffer.
    std::snprintf(name, sizeof name, "transBtn%02d", k + 1);
    addOutlet(name, transBtns_[k]);
    // One handler body serves the four buttons; the kind comes from the sender's tag, which
    // windowDidLoad sets. The third button thus sends 2.
    addAction(std::string(name) + "Action:", [this](appkit::Object* sender) {
      auto* button = dynamic_cast<appkit::Button*>(sender);
      if (!button || !controller()) return;
      // The buttons and boxes change before the setter is called, and a failure is reported
      // without switching them back.
      switchStateTransBtn(button->tag());
      showFailure(controller()->set_transform(static_cast<int16_t>(button->tag())));
    });
  }
  addOutlet("fishEyeLensBox", fishEyeLensBox);
  addOutlet("lupeLensBox", lupeLensBox);
  addOutlet("twirlLensBox", twirlLensBox);
  addOutlet("opticalLensBox", opticalLensBox);
  addRow("fishEyeAmount", fishEyeAmount, &LensEffectCtrlr::set_fishEyeAmount);
  addRow("lupeAmount", lupeAmount, &LensEffectCtrlr::set_lupeAmount);
  addRow("twirlAmount", twirlAmount, &LensEffectCtrlr::set_twirlAmount);
  addRow("opticalAmountH", opticalAmountH, &LensEffectCtrlr::set_opticalAmountH);
  addRow("opticalAmountV", opticalAmountV, &LensEffectCtrlr::set_opticalAmountV);
  addRow("centerRatioH", centerRatioH, &LensEffectCtrlr::set_centerRatioH);
  addRow("centerRatioV", centerRatioV, &LensEffectCtrlr::set_centerRatioV);
  addOutlet("sizeRatioH", sizeRatioH.field);
  addOutlet("sizeRatioHStepper", sizeRatioH.stepper);
  addOutlet("sizeRatioHSlider", sizeRatioH.slider);
  addOutlet("sizeRatioV", sizeRatioV.field);
  addOutlet("sizeRatioVStepper", sizeRatioV.stepper);
  addOutlet("sizeRatioVSlider", sizeRatioV.slider);
  addAction("sizeRatioHAction:", [this](appkit::Object* sender) {
    sizeAction(sender, sizeRatioH, &LensEffectCtrlr::set_sizeRatioH);
  });
  addAction("sizeRatioVAction:", [this](appkit::Object* sender) {
    sizeAction(sender, sizeRatioV, &LensEffectCtrlr::set_sizeRatioV);
  });
  addOutlet("twirlCycle", twirlCycle);
  addOutlet("twirlCycleStepper", twirlCycleStepper);
  addAction("twirlCycleAction:", [this](appkit::Object* sender) {
    auto* control = dynamic_cast<appkit::Control*>(sender);
    if (!control || !controller()) return;
    // The cast drops the fraction, so 2.9 typed in the field becomes 2, and the field is rewritten
    // with the whole number.
    long count = static_cast<long>(control->doubleValue());
    showFailure(controller()->set_twirlCycle(count));
    KALDORIX5_QVRUIUtils::storeLongValue(count, twirlCycle, twirlCycleStepper);
  });
  addOutlet("group_f", group_f);
  addAction("group_fAction:", [this](appkit::Object*) {
    if (controller() && group_f) showFailure(controller()->set_group_f(group_f->isOn() ? 1 : 0));
  });
  addOutlet("lensStyle", lensStyle);
  addAction("lensStyleAction:", [this](appkit::Object*) {
    // The style number is the selected column of a one-row matrix: 0 for the first cell, 1 for the
    // second.
    if (controller() && lensStyle) showFailure(controller()->set_lensStyle(static_cast<int16_t>(lensStyle->selectedColumn())));
  });
  addOutlet("showLens_f", showLens_f);
  addAction("showLens_fAction:", [this](appkit::Object*) {
    if (controller() && showLens_f) showFailure(controller()->set_showLens_f(showLens_f->isOn() ? 1 : 0));
  });
  addOutlet("resetArea", resetArea);
  addAction("resetAreaAction:", [this](appkit::Object*) {
    if (!controller()) return;
    // The reset happens in the controller, so centre and size must be read back from its record
    // afterwards or the controls would keep the old numbers.
    showFailure(controller()->set_resetArea());
    showCentreAndSize();
  });
}

// Gives null when no effect is set or when it is not a lens effect, so callers have to test the
// result before they use it.
LensEffectCtrlr* KALDORIX5_LensDialogController::controller() const {
  return dynamic_cast<LensEffectCtrlr*>(fEffect);
}

// The handler keeps a reference to the row, which therefore has to live as long as the dialog; the
// rows passed in are members of it.
void KALDORIX5_LensDialogController::addRow(const char* name, ValueRow& row, RealSetter setter) {
  const std::string outlet = name;
  addOutlet(outlet, row.field);
  addOutlet(outlet + "Stepper", row.stepper);
  // rfind with position 0 tests for a prefix. "opticalAmountH" gets no slider outlet and its
  // slider pointer stays null, while "centerRatioH" also binds "centerRatioHSlider".
  if (outlet.rfind("optical", 0) != 0) addOutlet(outlet + "Slider", row.slider);
  addAction(outlet + "Action:", [this, &row, setter](appkit::Object* sender) { realAction(sender, setter, row); });
}

void KALDORIX5_LensDialogController::windowDidLoad() {
  KALDORIX5_EffectDialogController::windowDidLoad();
  window()->setTitle("KALDORIX5: Lens Effect");
  for (ValueRow* row : {&fishEyeAmount, &lupeAmount, &twirlAmount, &opticalAmountH, &opticalAmountV, &centerRatioH,
                        &centerRatioV, &sizeRatioH, &sizeRatioV})
    linkEffectField(row->field, row->stepper, this, 1);
  linkEffectField(twirlCycle, twirlCycleStepper, this, 1);
  // Emptied first so that loading again would not list the buttons twice.
  transButton_.clear();
  for (long k = 0; k < 4; ++k) {
    if (!transBtns_[k]) continue;
    // The tag is the kind that the button's action later sends to set_transform.
    transBtns_[k]->setTag(k);
    transBtns_[k]->setButtonType(appkit::Button::Type::pushOnPushOff);
    transButton_.push_back(transBtns_[k]);
  }
  // The optical kind cannot be chosen here.
  if (transBtns_[kOpticalKind]) transBtns_[kOpticalKind]->setHidden(true);
  // Ranges are in the units shown, not those of the record: the magnifier's 100 to 400 percent
  // stands for 1.0 to 4.0, and the twirl is in degrees. The size sliders start at 1, so they
  // cannot select a size of zero. These limits apply to the sliders; a typed value goes to the
  // setter as it is read.
  setUpEffectSlider(fishEyeAmount.slider, -100, 100, kEffectSliderAltIncrement);
  setUpEffectSlider(lupeAmount.slider, 100, 400, kEffectSliderAltIncrement);
  setUpEffectSlider(twirlAmount.slider, -180, 180, kEffectSliderAltIncrement);
  setUpEffectSlider(centerRatioH.slider, -100, 100, kEffectSliderAltIncrement);
  setUpEffectSlider(centerRatioV.slider, -100, 100, kEffectSliderAltIncrement);
  setUpEffectSlider(sizeRatioH.slider, 1, 200, kEffectSliderAltIncrement);
  setUpEffectSlider(sizeRatioV.slider, 1, 200, kEffectSliderAltIncrement);
  finishLoading(kLensHelpRow);
}

// Compares positions in transButton_ with the kind, which relies on the list holding the four
// buttons in kind order. Kind 1 turns the second button on, the others off, and shows the second
// box.
void KALDORIX5_LensDialogController::switchStateTransBtn(long kind) {
  for (size_t i = 0; i < transButton_.size(); ++i)
    transButton_[i]->setState(long(i) == kind ? appkit::ControlState::on : appkit::ControlState::off);
  updateTransformItems(kind);
}

// The array order is the kind order and must stay so. A kind outside 0 to 3 matches no box and
// hides them all.
void KALDORIX5_LensDialogController::updateTransformItems(long kind) {
  appkit::Box* boxes[] = {fishEyeLensBox, lupeLensBox, twirlLensBox, opticalLensBox};
  for (long k = 0; k < 4; ++k)
    if (boxes[k]) boxes[k]->setHidden(k != kind);
}

void KALDORIX5_LensDialogController::realAction(appkit::Object* sender, RealSetter setter, ValueRow& row) {
  auto* control = dynamic_cast<appkit::Control*>(sender);
  if (!control || !controller()) return;
  double value = KALDORIX5_QVRUIUtils::valueOfSender(control, row.slider);
  // The setter gets the address of value, so a change it makes there is what the next line shows.
  // The row is refreshed after a failure too.
  showFailure((controller()->*setter)(&value));
  showEffectValue(value, row.field, row.stepper, row.slider);
}

void KALDORIX5_LensDialogController::sizeAction(appkit::Object* sender, ValueRow& row, RealSetter setter) {
  // Shift is sampled once at the start, so one action is either linked or single throughout.
  const bool linked = shiftHeld();
  auto* control = dynamic_cast<appkit::Control*>(sender);
  if (!control || !controller()) return;
  double value = KALDORIX5_QVRUIUtils::valueOfSender(control, row.slider);
  if (!linked) {
    showFailure((controller()->*setter)(&value));
    showEffectValue(value, row.field, row.stepper, row.slider);
    return;
  }
  // A linked change makes one call for both sizes instead of one per axis, then shows the same
  // value twice: 150 entered for the width appears as the height as well, unless the setter alters
  // it.
  showFailure(controller()->set_sizeRatio(&value));
  showEffectValue(value, sizeRatioH.field, sizeRatioH.stepper, sizeRatioH.slider);
  showEffectValue(value, sizeRatioV.field, sizeRatioV.stepper, sizeRatioV.slider);
}

// Needs a lens controller, which both callers have tested for. Ratios become percent: 0.5 is shown
// as 50.
void KALDORIX5_LensDialogController::showCentreAndSize() {
  const LensEffectParams& r = *controller()->record;
  showEffectValue(r.centerRatio.h * 100.0, centerRatioH.field, centerRatioH.stepper, centerRatioH.slider);
  showEffectValue(r.centerRatio.v * 100.0, centerRatioV.field, centerRatioV.stepper, centerRatioV.slider);
  showEffectValue(r.sizeRatio.h * 100.0, sizeRatioH.field, sizeRatioH.stepper, sizeRatioH.slider);
  showEffectValue(r.sizeRatio.v * 100.0, sizeRatioV.field, sizeRatioV.stepper, sizeRatioV.slider);
}

// Fills the controls from the record without calling the setters itself. The argument is ignored.
void KALDORIX5_LensDialogController::sendParameters(long) {
  if (!controller()) return;
  const LensEffectParams& r = *controller()->record;
  switchStateTransBtn(r.transform);
  showEffectValue(r.fishEyeAmount * 100.0, fishEyeAmount.field, fishEyeAmount.stepper, fishEyeAmount.slider);
  showEffectValue(r.lupeAmount * 100.0, lupeAmount.field, lupeAmount.stepper, lupeAmount.slider);
  // The twirl is the one amount kept in radians: a quarter turn, about 1.5708, is shown as 90.
  showEffectValue(degreesFromRadians(r.twirlAmount), twirlAmount.field, twirlAmount.stepper, twirlAmount.slider);
  KALDORIX5_QVRUIUtils::storeLongValue(r.twirlCycle, twirlCycle, twirlCycleStepper);
  showEffectValue(r.opticalAmount.h * 100.0, opticalAmountH.field, opticalAmountH.stepper, nullptr);
  showEffectValue(r.opticalAmount.v * 100.0, opticalAmountV.field, opticalAmountV.stepper, nullptr);
  if (group_f) group_f->setState(KALDORIX5_QVRUIUtils::switchState(r.group_f));
  showCentreAndSize();
  if (lensStyle) lensStyle->selectCellAtRow(0, r.lensStyle);
  // This switch is read from the controller itself, as it is not taken from the effect's record
  // like the values above.
  if (showLens_f) showLens_f->setState(KALDORIX5_QVRUIUtils::switchState(controller()->showLens_f));
}

void KALDORIX5_LensDialogController::helpBtnAction(appkit::Object* sender) {
  // The width is tested before the base class handles the click. A window narrower than initWidth
  // gets the lens help page loaded first; a wider one keeps the page it shows.
  if (window() && window()->frame().size.width < initWidth) displayContentsAtIndex(kLensHelpRow, fileFormat);
  KALDORIX5_EffectDialogController::helpBtnAction(sender);
}
