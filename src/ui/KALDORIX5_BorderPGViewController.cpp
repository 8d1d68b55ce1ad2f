/*
 * Ties the Live Border panel's controls to the Border controller in both directions.
 * sendParameters copies the controller's record into the controls, and each action hands one
 * control's value to one setter. The number, length and angle actions go through shared pgpanel
 * helpers that also get the field and stepper to refresh. The step items follow the chosen step
 * style and the shadow items follow the Shadow switch, both when a record is shown and when the
 * user changes the control.
 */
#include "KALDORIX5_BorderPGViewController.h"

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Bundle.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/PanelRanges.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/border/BorderPGCtrlr.h"
#include "livegroups/border/BorderPGLimits.h"
#include "ui/PluginBundle.h"

namespace {

using namespace pgpanel;

// The Gradient Arc buttons' images, Min, Mid and Max, with Reverse off, then on.
constexpr const char* kBrightButtonImages[2][3] = {
    {"panel_icon_17800", "panel_icon_17802", "panel_icon_17804"},
    {"panel_icon_17806", "panel_icon_17808", "panel_icon_17810"},
};

}  // namespace

// Outlets and actions are bound by string, so a name changed here must change in the nib recipe
// too. The brightness slider has no action of its own and uses brightnessAction, while the two
// angle sliders have separate ones.
KALDORIX5_BorderPGViewController::KALDORIX5_BorderPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("BorderPGViewController_US", bundle) {
  addOutlet("borderStyle", borderStyle);
  addOutlet("brightness", brightness);
  addOutlet("brightnessStepper", brightnessStepper);
  addOutlet("brightnessSlider", brightnessSlider);
  addOutlet("brightMinBtn", brightMinBtn);
  addOutlet("brightMidBtn", brightMidBtn);
  addOutlet("brightMaxBtn", brightMaxBtn);
  addOutlet("brightnessReverse_f", brightnessReverse_f);
  addOutlet("autoStrokeStyle_f", autoStrokeStyle_f);
  addOutlet("stepStyle", stepStyle);
  addOutlet("stepLabel", stepLabel);
  addOutlet("step", step);
  addOutlet("stepStepper", stepStepper);
  addOutlet("offset", offset);
  addOutlet("offsetStepper", offsetStepper);
  addOutlet("angle", angle);
  addOutlet("angleStepper", angleStepper);
  addOutlet("angleSlider", angleSlider);
  addOutlet("shadow_f", shadow_f);
  addOutlet("shadowLabel", shadowLabel);
  addOutlet("shadow", shadow);
  addOutlet("shadowStepper", shadowStepper);
  addOutlet("shadowOffsetLabel", shadowOffsetLabel);
  addOutlet("shadowOffset", shadowOffset);
  addOutlet("shadowOffsetStepper", shadowOffsetStepper);
  addOutlet("shadowAngleLabel", shadowAngleLabel);
  addOutlet("shadowAngle", shadowAngle);
  addOutlet("shadowAngleStepper", shadowAngleStepper);
  addOutlet("shadowAngleSlider", shadowAngleSlider);
  using Self = KALDORIX5_BorderPGViewController;
  addAction("borderStyleAction:", &Self::borderStyleAction);
  addAction("brightnessAction:", &Self::brightnessAction);
  addAction("brightnessBtnAction:", &Self::brightnessBtnAction);
  addAction("brightnessReverse_fAction:", &Self::brightnessReverse_fAction);
  addAction("autoStrokeStyle_fAction:", &Self::autoStrokeStyle_fAction);
  addAction("stepStyleAction:", &Self::stepStyleAction);
  addAction("stepAction:", &Self::stepAction);
  addAction("offsetAction:", &Self::offsetAction);
  addAction("angleAction:", &Self::angleAction);
  addAction("angleSliderAction:", &Self::angleSliderAction);
  addAction("shadow_fAction:", &Self::shadow_fAction);
  addAction("shadowAction:", &Self::shadowAction);
  addAction("shadowOffsetAction:", &Self::shadowOffsetAction);
  addAction("shadowAngleAction:", &Self::shadowAngleAction);
  addAction("shadowAngleSliderAction:", &Self::shadowAngleSliderAction);
}

// The cast checks nothing, so fPG() must be non-null and hold a BorderPGCtrlr. sendParameters
// returns on null before it gets here.
BorderPGCtrlr& KALDORIX5_BorderPGViewController::controller() const { return *static_cast<BorderPGCtrlr*>(fPG()); }

const BorderPGParams& KALDORIX5_BorderPGViewController::record() const { return *controller().record(); }

void KALDORIX5_BorderPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // Entry k of fields is paired with entry k of steppers, so a new field and its stepper must go
  // in at the same position of both arrays.
  TvLmKdX5TextField* fields[] = {brightness, step, offset, angle, shadow, shadowOffset, shadowAngle};
  appkit::Stepper* steppers[] = {brightnessStepper, stepStepper,         offsetStepper,     angleStepper,
                                 shadowStepper,     shadowOffsetStepper, shadowAngleStepper};
  for (TvLmKdX5TextField* field : fields) field->setDelegate(this);
  for (size_t k = 0; k < std::size(fields); ++k) fields[k]->setStepper(steppers[k]);
  // The shadow offset is the one length among the seven and gets 0.1; the percentages, angles and
  // count get 1.
  for (appkit::Stepper* stepper : steppers) validate(stepper, stepper == shadowOffsetStepper ? 0.1 : 1);
  // The limits are converted to the units the panel shows, percent for the arc and degrees for the
  // angles, so that a slider and its field work on the same scale.
  setUpSlider(brightnessSlider, percentOf(kBorderBrightnessRange));
  setUpSlider(angleSlider, degreesOf(kBorderAngleRange));
  setUpSlider(shadowAngleSlider, degreesOf(kBorderAngleRange));
}

// Refreshes the whole panel from the record, which keeps fractions and radians where the panel
// shows percent and degrees: a brightness of 0.5 appears as 50, an angle of pi / 2 as 90. With no
// controller the controls stay as they were.
void KALDORIX5_BorderPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const BorderPGParams& r = record();
  borderStyle->selectCellAtRow(0, r.borderStyle);
  showNumberAndSlider(r.brightness * 100, brightness, brightnessStepper, brightnessSlider);
  setOn(brightnessReverse_f, r.brightnessReverse_f != 0);
  // Reads back the switch set on the line before, so the two must stay in this order.
  updateBrightBtnImage(!brightnessReverse_f->isOn());
  stepStyle->selectItemAtIndex(r.stepStyle);
  enableStepItems(r.stepStyle == kBorderStepsCustom);
  showCount(r.step, step, stepStepper);
  showNumber(r.offset * 100, offset, offsetStepper);
  showAngle(degreesFromRadians(r.angle), angle, angleStepper, angleSlider);
  setOn(shadow_f, r.shadow_f != 0);
  enableShadowItems(r.shadow_f != 0);
  showNumber(r.shadow * 100, shadow, shadowStepper);
  showLength(r.shadowOffset, shadowOffset, shadowOffsetStepper);
  showAngle(degreesFromRadians(r.shadowAngle), shadowAngle, shadowAngleStepper, shadowAngleSlider);
  setOn(autoStrokeStyle_f, r.autoStrokeStyle_f != 0);
  // reason is a set of bits, and either preset bit is enough. For other reasons the focus is left
  // where it is, so a refresh does not take it from a field in use.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

// The matrix has a single row, so the column alone is the style: 0 for Outside and 1 for Inside,
// as the nib lays them out.
void KALDORIX5_BorderPGViewController::borderStyleAction(appkit::Object*) {
  killFocus();
  controller().set_borderStyle(static_cast<short>(borderStyle->selectedColumn()));
}

void KALDORIX5_BorderPGViewController::brightnessAction(appkit::Object* sender) {
  commitWithSlider(
      sender, [this](double* value) { controller().set_brightness(value); }, brightness, brightnessStepper,
      brightnessSlider);
}

void KALDORIX5_BorderPGViewController::brightnessBtnAction(appkit::Object* sender) {
  killFocus();
  const RealRange arc = percentOf(kBorderBrightnessRange);
  // A sender other than Min or Max counts as Mid and gives 0. The ends are in percent, the unit
  // the setter expects here although the record holds a fraction.
  double value = sender == brightMinBtn ? arc.min : sender == brightMaxBtn ? arc.max : 0;
  controller().set_brightness(&value);
  // Shows value as the setter left it, which need not be the number asked for.
  showNumberAndSlider(value, brightness, brightnessStepper, brightnessSlider);
}

void KALDORIX5_BorderPGViewController::brightnessReverse_fAction(appkit::Object* sender) {
  killFocus();
  const bool on = isOn(sender);
  controller().set_brightnessReverse_f(on ? 1 : 0);
  // The argument means the plain image set, hence the negation: Reverse on selects the second set.
  updateBrightBtnImage(!on);
}

void KALDORIX5_BorderPGViewController::autoStrokeStyle_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_autoStrokeStyle_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_BorderPGViewController::stepStyleAction(appkit::Object*) {
  killFocus();
  // The pop-up index is stored as the step style itself, so the order of the items in the nib must
  // agree with the stored values, kBorderStepsCustom included.
  const auto index = static_cast<short>(stepStyle->indexOfSelectedItem());
  controller().set_stepStyle(index);
  enableStepItems(index == kBorderStepsCustom);
}

void KALDORIX5_BorderPGViewController::stepAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_step(count); }, step, stepStepper);
}

void KALDORIX5_BorderPGViewController::offsetAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_offset(value); }, offset, offsetStepper);
}

void KALDORIX5_BorderPGViewController::angleAction(appkit::Object* sender) {
  commitAngle(sender, [this](double* value) { controller().set_angle(value); }, angle, angleStepper, angleSlider);
}

void KALDORIX5_BorderPGViewController::angleSliderAction(appkit::Object*) {
  killFocus();
  // Here the slider is the source of the value, and the field and stepper are the controls to
  // bring in line. The setter is the same one angleAction uses, so both routes keep the same
  // value.
  commitAngleSlider(angleSlider, [this](double* value) { controller().set_angle(value); }, angle, angleStepper);
}

void KALDORIX5_BorderPGViewController::shadow_fAction(appkit::Object* sender) {
  killFocus();
  const bool on = isOn(sender);
  controller().set_shadow_f(on ? 1 : 0);
  // Uses the state read from the sender, the same one just stored, so the shadow items cannot
  // disagree with the switch.
  enableShadowItems(on);
}

void KALDORIX5_BorderPGViewController::shadowAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_shadow(value); }, shadow, shadowStepper);
}

void KALDORIX5_BorderPGViewController::shadowOffsetAction(appkit::Object* sender) {
  commitLength(
      sender,
      [this](auto&&... a) { return controller().set_shadowOffset(a...); },
      shadowOffset, shadowOffsetStepper);
}

void KALDORIX5_BorderPGViewController::shadowAngleAction(appkit::Object* sender) {
  commitAngle(sender, [this](double* value) { controller().set_shadowAngle(value); }, shadowAngle, shadowAngleStepper, shadowAngleSlider);
}

void KALDORIX5_BorderPGViewController::shadowAngleSliderAction(appkit::Object*) {
  killFocus();
  commitAngleSlider(shadowAngleSlider, [this](double* value) { controller().set_shadowAngle(value); }, shadowAngle, shadowAngleStepper);
}

void KALDORIX5_BorderPGViewController::enableStepItems(bool enabled) {
  enableItems({stepLabel}, {step, stepStepper}, enabled);
}

// The shadow_f switch is left out of both lists, because it must stay usable for turning the
// shadow back on.
void KALDORIX5_BorderPGViewController::enableShadowItems(bool enabled) {
  enableItems({shadowLabel, shadowOffsetLabel, shadowAngleLabel},
              {shadow, shadowStepper, shadowOffset, shadowOffsetStepper, shadowAngle, shadowAngleStepper, shadowAngleSlider},
              enabled);
}

// An image the bundle lacks leaves its button as it was.
void KALDORIX5_BorderPGViewController::updateBrightBtnImage(bool normal) {
  const appkit::Bundle* bundle = pluginBundle();
  if (!bundle) return;
  appkit::Button* buttons[] = {brightMinBtn, brightMidBtn, brightMaxBtn};
  // The buttons array and the columns of kBrightButtonImages both run Min, Mid, Max. With normal
  // false, k = 2 takes the last name of the second row for the Max button.
  for (size_t k = 0; k < std::size(buttons); ++k)
    if (auto image = bundle->imageForResource(kBrightButtonImages[normal ? 0 : 1][k], "png"))
      buttons[k]->setImage(std::move(image));
}
