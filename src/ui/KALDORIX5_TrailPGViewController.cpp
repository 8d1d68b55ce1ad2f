/*
 * Runs the Live Trail panel between its controls and the parameter record of the Trail controller.
 * sendParameters fills the controls from the record, turning fractions into percent and radians
 * into degrees, while the actions go the other way through the controller's setters, which take
 * the units shown on the panel. Outlets and actions are registered by name in the constructor, and
 * awakeFromNib then pairs fields with steppers and sets the slider ranges. The fill and stroke
 * buttons are reduced to one kind number that a single method handles. The length sliders depend
 * on the document's ruler unit, so their ranges are renewed on each refresh.
 */
#include "KALDORIX5_TrailPGViewController.h"

#include "PGPanelParts.h"
#include "TvLmKdX5ColorImageView.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Application.h"
#include "appkit/Matrix.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/ColorUtils.h"
#include "core/KALDORIX4Plugin.h"
#include "core/NumberUtils.h"
#include "livegroups/trail/TrailPGCtrlr.h"
#include "KALDORIX5_QVRUIUtils.h"

namespace {

using namespace pgpanel;

// Degrees, so the slider spans a full turn either way; the record itself holds radians.
constexpr RealRange kAngleSliderRange = {-360, 360};
// Percent: a record value of 0.5 stands at 50, and the ends match -2 and 2 in the record.
constexpr RealRange kSizeSliderRange = {-200, 200};
// Degrees, half a turn either way, shared by the centre and offset angle sliders.
constexpr RealRange kDirectionSliderRange = {-180, 180};
// In points; lengthSliderRange converts it before a slider sees it.
constexpr double kLengthSliderPoints = 800;

// Image indexes passed to displayToImageAtIndex. Own and other are relative to the swatch: the
// fill paint is "own" on the fill swatch and "other" on the stroke swatch.
enum SwatchImage : int64_t { kOwnPaintImage = 0, kOtherPaintImage = 1, kNoPaintImage = 2 };

// Color kinds other than gray, four-color and three-color get an empty label.
const char* modelLabel(AIColorTag kind) {
  switch (kind) {
    case kGrayColor:
      return "K";
    case kFourColor:
      return "CMYK";
    case kThreeColor:
      return "RGB";
    default:
      return "";
  }
}

// Computed afresh on each call because the ruler unit can change while the panel exists. On an
// inch ruler, for instance, 800 points come to about 11.1.
RealRange lengthSliderRange() {
  return {convertToDocRulerUnits(0, kLengthPrecision), convertToDocRulerUnits(kLengthSliderPoints, kLengthPrecision)};
}

}  // namespace

KALDORIX5_TrailPGViewController::KALDORIX5_TrailPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("TrailPGViewController_US", bundle) {
  // Binds nib names to members. The strings are matched at run time, so they must agree with the
  // nib exactly; the two swatch members carry a trailing underscore that their outlet names lack.
  addOutlet("paintOrder", paintOrder);
  addOutlet("startTint", startTint);
  addOutlet("startTintStepper", startTintStepper);
  addOutlet("calcStartTintBtn", calcStartTintBtn);
  addOutlet("step", step);
  addOutlet("stepStepper", stepStepper);
  addOutlet("stepKind", stepKind);
  addOutlet("fillColorLabel", fillColorLabel);
  addOutlet("fillColorIView", fillColorIView_);
  addOutlet("fillColorBtn", fillColorBtn);
  addOutlet("fillObjectBtn", fillObjectBtn);
  addOutlet("fillWhiteBtn", fillWhiteBtn);
  addOutlet("fillBlackBtn", fillBlackBtn);
  addOutlet("fillEmptyBtn", fillEmptyBtn);
  addOutlet("strokeColorLabel", strokeColorLabel);
  addOutlet("strokeColorIView", strokeColorIView_);
  addOutlet("strokeColorBtn", strokeColorBtn);
  addOutlet("strokeObjectBtn", strokeObjectBtn);
  addOutlet("strokeWhiteBtn", strokeWhiteBtn);
  addOutlet("strokeBlackBtn", strokeBlackBtn);
  addOutlet("strokeEmptyBtn", strokeEmptyBtn);
  addOutlet("swapToColorBtn", swapToColorBtn);
  addOutlet("endTint", endTint);
  addOutlet("endTintStepper", endTintStepper);
  addOutlet("opacity", opacity);
  addOutlet("opacityStepper", opacityStepper);
  addOutlet("angle", angle);
  addOutlet("angleStepper", angleStepper);
  addOutlet("angleSlider", angleSlider);
  addOutlet("hrzSize", hrzSize);
  addOutlet("hrzSizeStepper", hrzSizeStepper);
  addOutlet("hrzSizeSlider", hrzSizeSlider);
  addOutlet("vrtSize", vrtSize);
  addOutlet("vrtSizeStepper", vrtSizeStepper);
  addOutlet("vrtSizeSlider", vrtSizeSlider);
  addOutlet("centerAngle", centerAngle);
  addOutlet("centerAngleStepper", centerAngleStepper);
  addOutlet("centerAngleSlider", centerAngleSlider);
  addOutlet("centerLen", centerLen);
  addOutlet("centerLenStepper", centerLenStepper);
  addOutlet("centerLenSlider", centerLenSlider);
  addOutlet("crossHairs_f", crossHairs_f);
  addOutlet("offsetAngle", offsetAngle);
  addOutlet("offsetAngleStepper", offsetAngleStepper);
  addOutlet("offsetAngleSlider", offsetAngleSlider);
  addOutlet("offsetLen", offsetLen);
  addOutlet("offsetLenStepper", offsetLenStepper);
  addOutlet("offsetLenSlider", offsetLenSlider);
  using Self = KALDORIX5_TrailPGViewController;
  addAction("paintOrderAction:", &Self::paintOrderAction);
  addAction("startTintAction:", &Self::startTintAction);
  addAction("calcStartTintBtnAction:", &Self::calcStartTintBtnAction);
  addAction("stepAction:", &Self::stepAction);
  addAction("stepKindAction:", &Self::stepKindAction);
  // One action serves the five fill buttons, and the next one the five stroke buttons; the sender
  // tells which was pressed.
  addAction("fillColorAction:", &Self::fillColorAction);
  addAction("strokeColorAction:", &Self::strokeColorAction);
  addAction("swapToColorBtnAction:", &Self::swapToColorBtnAction);
  addAction("endTintAction:", &Self::endTintAction);
  addAction("opacityAction:", &Self::opacityAction);
  addAction("angleAction:", &Self::angleAction);
  addAction("hrzSizeAction:", &Self::hrzSizeAction);
  addAction("vrtSizeAction:", &Self::vrtSizeAction);
  addAction("centerAngleAction:", &Self::centerAngleAction);
  // The two direction sliders have actions of their own, whereas the turn, size and length sliders
  // share the action of their field.
  addAction("centerAngleSliderAction:", &Self::centerAngleSliderAction);
  addAction("centerLenAction:", &Self::centerLenAction);
  addAction("crossHairs_fAction:", &Self::crossHairs_fAction);
  addAction("offsetAngleAction:", &Self::offsetAngleAction);
  addAction("offsetAngleSliderAction:", &Self::offsetAngleSliderAction);
  addAction("offsetLenAction:", &Self::offsetLenAction);
}

// The cast is unchecked: fPG() must be non-null and point to a Trail controller. sendParameters
// tests for null before coming here.
TrailPGCtrlr& KALDORIX5_TrailPGViewController::controller() const { return *static_cast<TrailPGCtrlr*>(fPG()); }

// Read-only view of the controller's record; changes go through the setters.
const TrailPGParams& KALDORIX5_TrailPGViewController::record() const { return *controller().record(); }

void KALDORIX5_TrailPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // This array and the stepper array below are parallel, joined by index, with eleven entries in
  // each. A control added to one needs its partner at the same place in the other, or fields would
  // drive the wrong steppers.
  TvLmKdX5TextField* fields[] = {startTint, step,        endTint,   opacity,     angle,    hrzSize,
                                 vrtSize,   centerAngle, centerLen, offsetAngle, offsetLen};
  appkit::Stepper* steppers[] = {startTintStepper,   stepStepper,      endTintStepper,    opacityStepper,
                                 angleStepper,       hrzSizeStepper,   vrtSizeStepper,    centerAngleStepper,
                                 centerLenStepper,   offsetAngleStepper, offsetLenStepper};
  for (TvLmKdX5TextField* field : fields) field->setDelegate(this);
  for (size_t k = 0; k < std::size(fields); ++k) fields[k]->setStepper(steppers[k]);
  // Without a plug-in object the swatches are given a null reference.
  const SPPluginRef plugin = gPlugin ? gPlugin->GetPluginRef() : nullptr;
  fillColorIView_->setPlugin(plugin);
  strokeColorIView_->setPlugin(plugin);
  for (appkit::Stepper* stepper : steppers) validate(stepper, 1);
  setUpSlider(angleSlider, kAngleSliderRange);
  setUpSlider(hrzSizeSlider, kSizeSliderRange);
  setUpSlider(vrtSizeSlider, kSizeSliderRange);
  setUpSlider(centerAngleSlider, kDirectionSliderRange);
  setUpSlider(centerLenSlider, lengthSliderRange());
  setUpSlider(offsetAngleSlider, kDirectionSliderRange);
  setUpSlider(offsetLenSlider, lengthSliderRange());
  // In AppKit a transparent button draws nothing but still takes clicks, so what lies beneath it
  // stays visible.
  for (appkit::Button* button : {fillColorBtn, fillObjectBtn, fillWhiteBtn, fillBlackBtn, fillEmptyBtn, strokeColorBtn,
                                 strokeObjectBtn, strokeWhiteBtn, strokeBlackBtn, strokeEmptyBtn})
    button->setTransparent(true);
}

// Only the limits are changed here; the caller sets the slider values afterwards.
void KALDORIX5_TrailPGViewController::updateSliderMinMaxWithUnit() {
  const RealRange range = lengthSliderRange();
  for (appkit::Slider* slider : {centerLenSlider, offsetLenSlider}) {
    slider->setMinValue(range.min);
    slider->setMaxValue(range.max);
  }
}

void KALDORIX5_TrailPGViewController::sendParameters(long reason) {
  // No controller is attached yet, so there is no record to read.
  if (!fPG()) return;
  const TrailPGParams& r = record();
  // Must come before the length sliders get their values, so that those land on a scale in the
  // current ruler unit.
  updateSliderMinMaxWithUnit();
  paintOrder->setSelectedSegment(r.paintOrder);
  // Tints, opacity and sizes are fractions in the record and percent on the panel: 0.25 is shown
  // as 25.
  showNumber(r.startTint * 100, startTint, startTintStepper);
  showCount(r.step, step, stepStepper);
  // The choices lie in a single row, so the record's value is the column; stepKindAction reads it
  // back the same way.
  stepKind->selectCellAtRow(0, r.stepKind);
  updateToFillColor();
  updateToStrokeColor();
  showNumber(r.endTint * 100, endTint, endTintStepper);
  showNumber(r.opacity * 100, opacity, opacityStepper);
  // Radians become degrees for display: pi/2 is shown as 90.
  showNumberAndSlider(degreesFromRadians(r.angle), angle, angleStepper, angleSlider);
  showNumberAndSlider(r.hrzSize * 100, hrzSize, hrzSizeStepper, hrzSizeSlider);
  showNumberAndSlider(r.vrtSize * 100, vrtSize, vrtSizeStepper, vrtSizeSlider);
  showAngle(degreesFromRadians(r.centerAngle), centerAngle, centerAngleStepper, centerAngleSlider);
  showLength(r.centerLen, centerLen, centerLenStepper);
  // Reads the number back from the field that showLength has just filled, so slider and field
  // agree in ruler units.
  centerLenSlider->setDoubleValue(centerLen->doubleValue());
  setOn(crossHairs_f, r.crossHairs_f != 0);
  showAngle(degreesFromRadians(r.offsetAngle), offsetAngle, offsetAngleStepper, offsetAngleSlider);
  showLength(r.offsetLen, offsetLen, offsetLenStepper);
  offsetLenSlider->setDoubleValue(offsetLen->doubleValue());
  // reason is tested as a set of bits; either preset bit is enough to take the focus away from the
  // controls.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

// Draws one swatch and its label from a paint mode. color matters only in the stored mode; the
// other modes show one of the fixed images and clear the label, because text stays empty.
void KALDORIX5_TrailPGViewController::showTarget(TvLmKdX5ColorImageView* swatch, appkit::TextField* label,
                                                 int32_t mode, const AIColor& color, bool stroke) {
  const char* text = "";
  // The object's own paint and the other paint swap images between the two swatches.
  const int32_t ownMode = stroke ? kTrailModeStroke : kTrailModeFill;
  switch (mode) {
    case kTrailModeFill:
    case kTrailModeStroke:
      // Mode kTrailModeStroke on the fill swatch differs from ownMode and gives image 1; on the
      // stroke swatch it equals ownMode and gives image 0.
      swatch->displayToImageAtIndex(mode == ownMode ? kOwnPaintImage : kOtherPaintImage, stroke);
      break;
    case kTrailModeStored: {
      text = modelLabel(color.kind);
      // Works on a copy, since color is const and belongs to the caller.
      AIColor shown = color;
      int rgb = 0xFFFFFF;
      // A nonzero result means the conversion failed. White is set again because the call may have
      // written to rgb before failing.
      if (convertAIColor2RGB(shown, &rgb)) rgb = 0xFFFFFF;
      swatch->displayToColor(static_cast<uint32_t>(rgb), stroke);
      break;
    }
    case kTrailModeNone:
      swatch->displayToImageAtIndex(kNoPaintImage, stroke);
      break;
    // An unknown mode is shown like the object's own paint.
    default:
      swatch->displayToImageAtIndex(kOwnPaintImage, stroke);
      break;
  }
  label->setStringValue(text);
}

// color1 is the fill target and color2 the stroke target; the last argument tells showTarget which
// side it draws.
void KALDORIX5_TrailPGViewController::updateToFillColor() {
  showTarget(fillColorIView_, fillColorLabel, record().color1Mode, record().color1, false);
}

void KALDORIX5_TrailPGViewController::updateToStrokeColor() {
  showTarget(strokeColorIView_, strokeColorLabel, record().color2Mode, record().color2, true);
}

void KALDORIX5_TrailPGViewController::paintOrderAction(appkit::Object*) {
  killFocus();
  controller().set_paintOrder(static_cast<short>(paintOrder->selectedSegment()));
}

// The setter gets a pointer so that it can replace the typed number with the one it keeps, in
// percent as shown. The other commitNumber actions follow the same pattern.
void KALDORIX5_TrailPGViewController::startTintAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_startTint(value); }, startTint, startTintStepper);
}

void KALDORIX5_TrailPGViewController::calcStartTintBtnAction(appkit::Object*) {
  killFocus();
  // Works from the number in the copies field, not from the record, once killFocus() has run. The
  // result is already in percent, so it is shown without the factor of 100 that sendParameters
  // applies.
  double value = TrailPGCtrlr::calcStartTintByStep(step->doubleValue());
  controller().set_startTint(&value);
  showNumber(value, startTint, startTintStepper);
}

void KALDORIX5_TrailPGViewController::stepAction(appkit::Object* sender) {
  // Counts travel as a long by reference, which likewise lets the setter correct them.
  commitCount(sender, [this](long& count) { controller().set_step(count); }, step, stepStepper);
}

void KALDORIX5_TrailPGViewController::stepKindAction(appkit::Object*) {
  killFocus();
  controller().set_stepKind(static_cast<short>(stepKind->selectedColumn()));
}

// Kinds 1 to 5 are the fill buttons, 6 to 10 the stroke buttons and 11 is the swap. Kind 3
// therefore redraws the fill swatch, kind 8 the stroke swatch, and kind 11 meets both conditions
// and redraws both.
void KALDORIX5_TrailPGViewController::colorAction(int kind, bool option) {
  killFocus();
  if (controller().setupToColor(kind, option ? 1 : 0)) {
    if (kind <= 5 || kind == 11) updateToFillColor();
    if (kind >= 6) updateToStrokeColor();
  }
  // Runs even when setupToColor reports nothing to redraw.
  controller().updateWhenLive();
}

void KALDORIX5_TrailPGViewController::fillColorAction(appkit::Object* sender) {
  const appkit::Button* buttons[] = {fillColorBtn, fillObjectBtn, fillWhiteBtn, fillBlackBtn, fillEmptyBtn};
  int kind = 0;
  // The kind is the button's place in the array plus one, so the order matters: fillWhiteBtn at
  // index 2 gives kind 3. A sender that is not in the list leaves 0.
  for (int k = 0; k < 5; ++k)
    if (sender == buttons[k]) kind = k + 1;
  // The Option key counts for the first button alone; with the others it is passed on as false.
  colorAction(kind, kind == 1 && (KALDORIX5_QVRUIUtils::heldModifiers() & appkit::ModifierFlag::option));
}

void KALDORIX5_TrailPGViewController::strokeColorAction(appkit::Object* sender) {
  const appkit::Button* buttons[] = {strokeColorBtn, strokeObjectBtn, strokeWhiteBtn, strokeBlackBtn, strokeEmptyBtn};
  int kind = 0;
  for (int k = 0; k < 5; ++k)
    if (sender == buttons[k]) kind = k + 6;
  colorAction(kind, kind == 6 && (KALDORIX5_QVRUIUtils::heldModifiers() & appkit::ModifierFlag::option));
}

void KALDORIX5_TrailPGViewController::swapToColorBtnAction(appkit::Object*) { colorAction(11, false); }

void KALDORIX5_TrailPGViewController::endTintAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_endTint(value); }, endTint, endTintStepper);
}

void KALDORIX5_TrailPGViewController::opacityAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_opacity(value); }, opacity, opacityStepper);
}

void KALDORIX5_TrailPGViewController::angleAction(appkit::Object* sender) {
  commitWithSlider(
      sender, [this](double* value) { controller().set_angle(value); }, angle, angleStepper, angleSlider);
}

// With Shift held, 50 entered for the vertical size goes to set_size, and both sizes then show the
// value it kept. Without Shift only the vertical setter and its controls are touched.
void KALDORIX5_TrailPGViewController::sizeAction(appkit::Object* sender, bool horizontal) {
  const bool both = KALDORIX5_QVRUIUtils::heldModifiers() & appkit::ModifierFlag::shift;
  // Reads from the slider or from the field's side, depending on the sender.
  double value = valueWithSlider(sender, horizontal ? hrzSizeSlider : vrtSizeSlider);
  if (both)
    controller().set_size(&value);
  else if (horizontal)
    controller().set_hrzSize(&value);
  else
    controller().set_vrtSize(&value);
  // value may have been changed by the setter, so it is shown after the call, in percent.
  if (both || horizontal) showNumberAndSlider(value, hrzSize, hrzSizeStepper, hrzSizeSlider);
  if (both || !horizontal) showNumberAndSlider(value, vrtSize, vrtSizeStepper, vrtSizeSlider);
}

void KALDORIX5_TrailPGViewController::hrzSizeAction(appkit::Object* sender) { sizeAction(sender, true); }

void KALDORIX5_TrailPGViewController::vrtSizeAction(appkit::Object* sender) { sizeAction(sender, false); }

void KALDORIX5_TrailPGViewController::centerAngleAction(appkit::Object* sender) {
  commitAngle(
      sender, [this](double* value) { controller().set_centerAngle(value); }, centerAngle, centerAngleStepper,
      centerAngleSlider);
}

// Separate from centerAngleAction because commitAngleSlider starts from the slider and then
// updates the field and stepper.
void KALDORIX5_TrailPGViewController::centerAngleSliderAction(appkit::Object*) {
  killFocus();
  commitAngleSlider(
      centerAngleSlider, [this](double* value) { controller().set_centerAngle(value); }, centerAngle,
      centerAngleStepper);
}

// Shared by both lengths; centre selects the slider, field, stepper and setter that belong
// together.
void KALDORIX5_TrailPGViewController::lengthAction(appkit::Object* sender, bool centre) {
  appkit::Slider* slider = centre ? centerLenSlider : offsetLenSlider;
  TvLmKdX5TextField* field = centre ? centerLen : offsetLen;
  appkit::Stepper* stepper = centre ? centerLenStepper : offsetLenStepper;
  // Has to happen before textOf(sender) below, so that a dragged slider hands over its rounded
  // value.
  if (sender == slider) slider->setDoubleValue(roundValueFromDocRulerUnits_qvr(slider->doubleValue()));
  ai::UnicodeString shown;
  // Lengths go to the setter as text, and the setter fills shown with what to display. Its error
  // is dropped on purpose, and the panel shows that text in either case.
  if (centre)
    ignoreError(controller().set_centerLen(textOf(sender), kLengthPrecision, shown), DropReason::ignoredByDesign);
  else
    ignoreError(controller().set_offsetLen(textOf(sender), kLengthPrecision, shown), DropReason::ignoredByDesign);
  showText(shown, field, stepper);
  // A dragged slider keeps its own rounded position; after an entry elsewhere the slider follows
  // the number now in the field.
  slider->setDoubleValue(sender == slider ? slider->doubleValue() : field->doubleValue());
}

void KALDORIX5_TrailPGViewController::centerLenAction(appkit::Object* sender) { lengthAction(sender, true); }

void KALDORIX5_TrailPGViewController::crossHairs_fAction(appkit::Object* sender) {
  killFocus();
  // Reads the state from the sender, so it must be wired to the checkbox itself.
  controller().set_crossHairs_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TrailPGViewController::offsetAngleAction(appkit::Object* sender) {
  commitAngle(
      sender, [this](double* value) { controller().set_offsetAngle(value); }, offsetAngle, offsetAngleStepper,
      offsetAngleSlider);
}

// Counterpart of centerAngleSliderAction for the offset direction; focus is released before the
// slider is read.
void KALDORIX5_TrailPGViewController::offsetAngleSliderAction(appkit::Object*) {
  killFocus();
  commitAngleSlider(
      offsetAngleSlider, [this](double* value) { controller().set_offsetAngle(value); }, offsetAngle,
      offsetAngleStepper);
}

void KALDORIX5_TrailPGViewController::offsetLenAction(appkit::Object* sender) { lengthAction(sender, false); }
