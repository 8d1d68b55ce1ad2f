/*
 * Connects the Neon panel's controls to the Neon controller in both directions. sendParameters
 * copies the controller's record into the controls, turning stored fractions into percents and
 * radians into degrees. The actions go the other way: each passes a control's value to a setter,
 * and the numeric ones hand it over by pointer or reference so that the value kept can be shown
 * again. The outlets have to be connected before awakeFromNib pairs fields with steppers and sets
 * the slider ranges. The step count and the shadow controls are also enabled or disabled from both
 * directions, so the two paths must agree.
 */
#include "KALDORIX5_NeonPGViewController.h"

#include "AIRealMath.h"
#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/PanelRanges.h"
#include "livegroups/neon/NeonPGCtrlr.h"
#include "livegroups/neon/NeonPGLimits.h"

namespace {

using namespace pgpanel;

// The contrast sliders cover the usual range; the Contrast field goes further.
constexpr RealRange kContrastSliderRange = {0, 100};

// The preset a Min, Mid or Max button stands for, in percent of the arc's range.
double presetArc(appkit::Object* sender, appkit::Button* min, appkit::Button* max) {
  // percentOf brings the range into the unit the field shows, giving -100 and 100 at the ends. A
  // sender that is neither the Min nor the Max button yields 0, which is how the Mid button gets
  // its value without being passed in.
  const RealRange arc = percentOf(kNeonBrightnessRange);
  return sender == min ? arc.min : sender == max ? arc.max : 0;
}

}  // namespace

// The outlet and action strings have to match the names used in the nib exactly. A renamed control
// needs the same change there, since nothing checks the pairing at compile time.
KALDORIX5_NeonPGViewController::KALDORIX5_NeonPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("NeonPGViewController_US", bundle) {
  addOutlet("trackNum", trackNum);
  addOutlet("trackNumStepper", trackNumStepper);
  addOutlet("brightness", brightness);
  addOutlet("brightnessStepper", brightnessStepper);
  addOutlet("brightnessSlider", brightnessSlider);
  addOutlet("brightMinBtn", brightMinBtn);
  addOutlet("brightMidBtn", brightMidBtn);
  addOutlet("brightMaxBtn", brightMaxBtn);
  addOutlet("contrast", contrast);
  addOutlet("contrastStepper", contrastStepper);
  addOutlet("contrastSlider", contrastSlider);
  addOutlet("stepStyle", stepStyle);
  addOutlet("stepLabel", stepLabel);
  addOutlet("step", step);
  addOutlet("stepStepper", stepStepper);
  addOutlet("offset", offset);
  addOutlet("offsetStepper", offsetStepper);
  addOutlet("angle", angle);
  addOutlet("angleStepper", angleStepper);
  addOutlet("angleSlider", angleSlider);
  addOutlet("autoStrokeStyle_f", autoStrokeStyle_f);
  addOutlet("luster_f", luster_f);
  addOutlet("lusterRatio", lusterRatio);
  addOutlet("lusterRatioStepper", lusterRatioStepper);
  addOutlet("lusterBrightness", lusterBrightness);
  addOutlet("lusterBrightnessStepper", lusterBrightnessStepper);
  addOutlet("lusterBrightnessSlider", lusterBrightnessSlider);
  addOutlet("lusterBrightnessMinBtn", lusterBrightnessMinBtn);
  addOutlet("lusterBrightnessMidBtn", lusterBrightnessMidBtn);
  addOutlet("lusterBrightnessMaxBtn", lusterBrightnessMaxBtn);
  addOutlet("lusterContrast", lusterContrast);
  addOutlet("lusterContrastStepper", lusterContrastStepper);
  addOutlet("lusterContrastSlider", lusterContrastSlider);
  addOutlet("shadow_f", shadow_f);
  addOutlet("shadowLabel", shadowLabel);
  addOutlet("shadow", shadow);
  addOutlet("shadowStepper", shadowStepper);
  addOutlet("shadowReverse_f", shadowReverse_f);
  addOutlet("shadowOffsetLabel", shadowOffsetLabel);
  addOutlet("shadowOffset", shadowOffset);
  addOutlet("shadowOffsetStepper", shadowOffsetStepper);
  addOutlet("shadowAngleLabel", shadowAngleLabel);
  addOutlet("shadowAngle", shadowAngle);
  addOutlet("shadowAngleStepper", shadowAngleStepper);
  addOutlet("shadowAngleSlider", shadowAngleSlider);
  using Self = KALDORIX5_NeonPGViewController;
  // A slider that shares its field's action, such as the brightness one, needs no entry of its
  // own. The two angle sliders have separate actions and so are registered separately.
  addAction("trackNumAction:", &Self::trackNumAction);
  addAction("brightnessAction:", &Self::brightnessAction);
  addAction("brightnessBtnAction:", &Self::brightnessBtnAction);
  addAction("contrastAction:", &Self::contrastAction);
  addAction("stepStyleAction:", &Self::stepStyleAction);
  addAction("stepAction:", &Self::stepAction);
  addAction("offsetAction:", &Self::offsetAction);
  addAction("angleAction:", &Self::angleAction);
  addAction("angleSliderAction:", &Self::angleSliderAction);
  addAction("autoStrokeStyle_fAction:", &Self::autoStrokeStyle_fAction);
  addAction("luster_fAction:", &Self::luster_fAction);
  addAction("lusterRatioAction:", &Self::lusterRatioAction);
  addAction("lusterBrightnessAction:", &Self::lusterBrightnessAction);
  addAction("lusterBrightnessBtnAction:", &Self::lusterBrightnessBtnAction);
  addAction("lusterContrastAction:", &Self::lusterContrastAction);
  addAction("shadow_fAction:", &Self::shadow_fAction);
  addAction("shadowAction:", &Self::shadowAction);
  addAction("shadowReverse_fAction:", &Self::shadowReverse_fAction);
  addAction("shadowOffsetAction:", &Self::shadowOffsetAction);
  addAction("shadowAngleAction:", &Self::shadowAngleAction);
  addAction("shadowAngleSliderAction:", &Self::shadowAngleSliderAction);
}

// The cast is unchecked: fPG() must be non-null and must point to a NeonPGCtrlr. sendParameters
// tests for null before it gets here.
NeonPGCtrlr& KALDORIX5_NeonPGViewController::controller() const { return *static_cast<NeonPGCtrlr*>(fPG()); }

// Returns a reference to the controller's own record, not a copy, so it must not be kept beyond
// the life of that record.
const NeonPGParams& KALDORIX5_NeonPGViewController::record() const { return *controller().record(); }

void KALDORIX5_NeonPGViewController::awakeFromNib() {
  // The base class goes first, before this panel adds its own set-up to the controls.
  KALDORIX5_PGViewController::awakeFromNib();
  // The two arrays are parallel: entry k of fields is tied to entry k of steppers. A new number
  // needs an entry at the same place in both, or fields would drive the wrong steppers. The
  // pairing loop takes its length from fields alone.
  TvLmKdX5TextField* fields[] = {trackNum,    brightness,     contrast,         step,           offset,
                                 angle,       lusterRatio,    lusterBrightness, lusterContrast, shadow,
                                 shadowOffset, shadowAngle};
  appkit::Stepper* steppers[] = {trackNumStepper,    brightnessStepper,       contrastStepper,
                                 stepStepper,        offsetStepper,           angleStepper,
                                 lusterRatioStepper, lusterBrightnessStepper, lusterContrastStepper,
                                 shadowStepper,      shadowOffsetStepper,     shadowAngleStepper};
  for (TvLmKdX5TextField* field : fields) field->setDelegate(this);
  for (size_t k = 0; k < std::size(fields); ++k) fields[k]->setStepper(steppers[k]);
  // The shadow offset is the one length among these numbers, so its stepper gets 0.1; the
  // percents, counts and angles get 1.
  for (appkit::Stepper* stepper : steppers) validate(stepper, stepper == shadowOffsetStepper ? 0.1 : 1);
  setUpSlider(brightnessSlider, percentOf(kNeonBrightnessRange));
  // This range is narrower than the field's, so a contrast above 100 can be typed but not reached
  // by dragging. The luster's contrast slider is set up the same way.
  setUpSlider(contrastSlider, kContrastSliderRange);
  setUpSlider(angleSlider, degreesOf(kNeonAngleRange));
  setUpSlider(lusterBrightnessSlider, percentOf(kNeonBrightnessRange));
  setUpSlider(lusterContrastSlider, kContrastSliderRange);
  setUpSlider(shadowAngleSlider, degreesOf(kNeonAngleRange));
}

void KALDORIX5_NeonPGViewController::sendParameters(long reason) {
  // Without a controller there is no record to read, so the controls stay as they are.
  if (!fPG()) return;
  const NeonPGParams& r = record();
  showCount(r.trackNum, trackNum, trackNumStepper);
  // The record keeps fractions and the panel shows percents: a stored 0.4 appears as 40 in the
  // field. The shadow offset further down is a length and is passed on without this factor.
  showNumberAndSlider(r.brightness * 100, brightness, brightnessStepper, brightnessSlider);
  showNumberAndSlider(r.contrast * 100, contrast, contrastStepper, contrastSlider);
  // The stored style is itself the menu index, so the order of the menu's items is part of the
  // data's meaning and must not be changed on its own.
  stepStyle->selectItemAtIndex(r.stepStyle);
  // The record decides here whether the count can be edited, just as the menu choice does in
  // stepStyleAction.
  enableStepItems(r.stepStyle == kNeonStepsCustom);
  showCount(r.step, step, stepStepper);
  showNumber(r.offset * 100, offset, offsetStepper);
  // Angles are stored in radians, so a stored pi / 2 is shown as 90.
  showAngle(degreesFromRadians(r.angle), angle, angleStepper, angleSlider);
  setOn(luster_f, r.luster_f != 0);
  showNumber(r.lusterRatio * 100, lusterRatio, lusterRatioStepper);
  showNumberAndSlider(r.lusterBrightness * 100, lusterBrightness, lusterBrightnessStepper, lusterBrightnessSlider);
  showNumberAndSlider(r.lusterContrast * 100, lusterContrast, lusterContrastStepper, lusterContrastSlider);
  setOn(shadow_f, r.shadow_f != 0);
  enableShadowItems(r.shadow_f != 0);
  showNumber(r.shadow * 100, shadow, shadowStepper);
  setOn(shadowReverse_f, r.shadowReverse_f != 0);
  showLength(r.shadowOffset, shadowOffset, shadowOffsetStepper);
  showAngle(degreesFromRadians(r.shadowAngle), shadowAngle, shadowAngleStepper, shadowAngleSlider);
  setOn(autoStrokeStyle_f, r.autoStrokeStyle_f != 0);
  // Either bit is enough. This comes last, when the controls already show the preset's values.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

void KALDORIX5_NeonPGViewController::trackNumAction(appkit::Object* sender) {
  // The lambda takes the count by reference, which lets the number the setter kept come back for
  // the field and its stepper to show.
  commitCount(sender, [this](long& count) { controller().set_trackNum(count); }, trackNum, trackNumStepper);
}

void KALDORIX5_NeonPGViewController::brightnessAction(appkit::Object* sender) {
  // The sender tells the helper which of the three controls was used; all three are passed so that
  // they can be brought to the same value afterwards.
  commitWithSlider(
      sender, [this](double* value) { controller().set_brightness(value); }, brightness, brightnessStepper, brightnessSlider);
}

void KALDORIX5_NeonPGViewController::brightnessBtnAction(appkit::Object* sender) {
  killFocus();
  // The value is already in percent, the unit the setter takes from the field as well. Its address
  // goes to the setter and the same variable is shown afterwards, so a value the setter changed is
  // the one displayed.
  double value = presetArc(sender, brightMinBtn, brightMaxBtn);
  controller().set_brightness(&value);
  showNumberAndSlider(value, brightness, brightnessStepper, brightnessSlider);
}

void KALDORIX5_NeonPGViewController::contrastAction(appkit::Object* sender) {
  commitWithSlider(
      sender, [this](double* value) { controller().set_contrast(value); }, contrast, contrastStepper, contrastSlider);
}

void KALDORIX5_NeonPGViewController::stepStyleAction(appkit::Object*) {
  // The actions of buttons, check boxes, menus and angle sliders call killFocus before anything
  // else, so that no field keeps the focus while another control changes the record.
  killFocus();
  const auto index = static_cast<short>(stepStyle->indexOfSelectedItem());
  controller().set_stepStyle(index);
  // Uses the index just chosen, so the count becomes available at once without waiting for
  // sendParameters.
  enableStepItems(index == kNeonStepsCustom);
}

void KALDORIX5_NeonPGViewController::stepAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_step(count); }, step, stepStepper);
}

void KALDORIX5_NeonPGViewController::offsetAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_offset(value); }, offset, offsetStepper);
}

void KALDORIX5_NeonPGViewController::angleAction(appkit::Object* sender) {
  commitAngle(sender, [this](double* value) { controller().set_angle(value); }, angle, angleStepper, angleSlider);
}

void KALDORIX5_NeonPGViewController::angleSliderAction(appkit::Object*) {
  killFocus();
  // Reads the slider itself and ignores the sender. The value goes through the same setter as the
  // field's, so both routes obey the same limits.
  commitAngleSlider(angleSlider, [this](double* value) { controller().set_angle(value); }, angle, angleStepper);
}

void KALDORIX5_NeonPGViewController::autoStrokeStyle_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_autoStrokeStyle_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_NeonPGViewController::luster_fAction(appkit::Object* sender) {
  killFocus();
  // Nothing is enabled or disabled here, so the luster's width, arc and contrast can be edited
  // while the luster is off.
  controller().set_luster_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_NeonPGViewController::lusterRatioAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_lusterRatio(value); }, lusterRatio, lusterRatioStepper);
}

void KALDORIX5_NeonPGViewController::lusterBrightnessAction(appkit::Object* sender) {
  commitWithSlider(
      sender, [this](double* value) { controller().set_lusterBrightness(value); }, lusterBrightness, lusterBrightnessStepper, lusterBrightnessSlider);
}

void KALDORIX5_NeonPGViewController::lusterBrightnessBtnAction(appkit::Object* sender) {
  killFocus();
  // Shares presetArc with the colour ramp, but compares the sender with the luster's own buttons.
  // Passing the other pair would make each of these buttons give 0.
  double value = presetArc(sender, lusterBrightnessMinBtn, lusterBrightnessMaxBtn);
  controller().set_lusterBrightness(&value);
  showNumberAndSlider(value, lusterBrightness, lusterBrightnessStepper, lusterBrightnessSlider);
}

void KALDORIX5_NeonPGViewController::lusterContrastAction(appkit::Object* sender) {
  commitWithSlider(
      sender, [this](double* value) { controller().set_lusterContrast(value); }, lusterContrast, lusterContrastStepper, lusterContrastSlider);
}

void KALDORIX5_NeonPGViewController::shadow_fAction(appkit::Object* sender) {
  killFocus();
  // Read once, so that the stored flag and the enabled state of the controls come from the same
  // answer.
  const bool on = isOn(sender);
  controller().set_shadow_f(on ? 1 : 0);
  enableShadowItems(on);
}

void KALDORIX5_NeonPGViewController::shadowAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_shadow(value); }, shadow, shadowStepper);
}

void KALDORIX5_NeonPGViewController::shadowReverse_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_shadowReverse_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_NeonPGViewController::shadowOffsetAction(appkit::Object* sender) {
  // Unlike the other lambdas, this one passes on whatever arguments the length helper supplies and
  // returns the setter's result to it. The arguments go on as lvalues, so the setter can write
  // back into them.
  commitLength(
      sender, [this](auto&&... a) { return controller().set_shadowOffset(a...); }, shadowOffset, shadowOffsetStepper);
}

void KALDORIX5_NeonPGViewController::shadowAngleAction(appkit::Object* sender) {
  commitAngle(sender, [this](double* value) { controller().set_shadowAngle(value); }, shadowAngle, shadowAngleStepper, shadowAngleSlider);
}

void KALDORIX5_NeonPGViewController::shadowAngleSliderAction(appkit::Object*) {
  killFocus();
  commitAngleSlider(shadowAngleSlider, [this](double* value) { controller().set_shadowAngle(value); }, shadowAngle, shadowAngleStepper);
}

void KALDORIX5_NeonPGViewController::enableStepItems(bool enabled) {
  // The style menu is left out of the lists, because it has to stay usable for the count to be
  // enabled again.
  enableItems({stepLabel}, {step, stepStepper}, enabled);
}

void KALDORIX5_NeonPGViewController::enableShadowItems(bool enabled) {
  // The Shadow check box itself is not listed; if it were, switching the shadow off would leave no
  // way to switch it on. A new shadow control belongs in these lists, labels in the first and the
  // rest in the second.
  enableItems({shadowLabel, shadowOffsetLabel, shadowAngleLabel},
              {shadow, shadowStepper, shadowReverse_f, shadowOffset, shadowOffsetStepper, shadowAngle, shadowAngleStepper,
               shadowAngleSlider},
              enabled);
}
