/*
 * Couples the Frame panel's controls with the Frame controller's record. As in a plain panel,
 * sendParameters fills the controls and each action calls a setter, but two groups of controls
 * depend on each other. The move fields exist in a relative and an absolute form, and the move
 * style decides how the two stored spacings are shown. The style ratio is shared by a field, a
 * stepper, a slider and three buttons, which all end in showStyleRatio so that they agree.
 */
#include "KALDORIX5_FramePGViewController.h"

#include <cmath>

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/frame/FramePGCtrlr.h"
#include "livegroups/frame/FramePGLimits.h"

namespace {

using namespace pgpanel;

// Halves away from zero.
double roundedHalfAway(double x) { return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

}  // namespace

KALDORIX5_FramePGViewController::KALDORIX5_FramePGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("FramePGViewController_US", bundle) {
  // Registration is by name, so a renamed member needs the same change in the nib's strings. The
  // spacing controls come in relative and absolute pairs, each with its own outlet.
  addOutlet("hrzCopy", hrzCopy);
  addOutlet("hrzCopyStepper", hrzCopyStepper);
  addOutlet("vrtCopy", vrtCopy);
  addOutlet("vrtCopyStepper", vrtCopyStepper);
  addOutlet("moveStyle", moveStyle);
  addOutlet("moveRelative", moveRelative);
  addOutlet("moveRelativeStepper", moveRelativeStepper);
  addOutlet("cornerMoveRelative", cornerMoveRelative);
  addOutlet("cornerMoveRelativeStepper", cornerMoveRelativeStepper);
  addOutlet("moveAbsolute", moveAbsolute);
  addOutlet("moveAbsoluteStepper", moveAbsoluteStepper);
  addOutlet("cornerMoveAbsolute", cornerMoveAbsolute);
  addOutlet("cornerMoveAbsoluteStepper", cornerMoveAbsoluteStepper);
  addOutlet("keepAngle_f", keepAngle_f);
  addOutlet("styleRatio", styleRatio);
  addOutlet("styleRatioStepper", styleRatioStepper);
  addOutlet("styleRatioSlider", styleRatioSlider);
  addOutlet("styleRatioMinBtn", styleRatioMinBtn);
  addOutlet("styleRatioMidBtn", styleRatioMidBtn);
  addOutlet("styleRatioMaxBtn", styleRatioMaxBtn);
  addOutlet("cornerArrange_f", cornerArrange_f);
  addOutlet("roundStyle", roundStyle);
  addOutlet("paintOrder", paintOrder);
  using Self = KALDORIX5_FramePGViewController;
  addAction("hrzCopyAction:", &Self::hrzCopyAction);
  addAction("vrtCopyAction:", &Self::vrtCopyAction);
  addAction("moveStyleAction:", &Self::moveStyleAction);
  addAction("moveRelativeAction:", &Self::moveRelativeAction);
  addAction("cornerMoveRelativeAction:", &Self::cornerMoveRelativeAction);
  addAction("moveAbsoluteAction:", &Self::moveAbsoluteAction);
  addAction("cornerMoveAbsoluteAction:", &Self::cornerMoveAbsoluteAction);
  addAction("keepAngle_fAction:", &Self::keepAngle_fAction);
  addAction("styleRatioAction:", &Self::styleRatioAction);
  addAction("styleRatioBtnAction:", &Self::styleRatioBtnAction);
  addAction("cornerArrange_fAction:", &Self::cornerArrange_fAction);
  addAction("roundStyleAction:", &Self::roundStyleAction);
  addAction("paintOrderAction:", &Self::paintOrderAction);
}

// Assumes that a FramePGCtrlr is attached; the pointer is neither tested nor checked for type.
// Call it only after fPG() is known to be set, as sendParameters does.
FramePGCtrlr& KALDORIX5_FramePGViewController::controller() const { return *static_cast<FramePGCtrlr*>(fPG()); }

void KALDORIX5_FramePGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // Order matters: position k here and in steppers must name the same quantity, for example 3 is
  // moveAbsolute in both. The sequence differs from that of the outlets above, so insert new
  // entries in both arrays together.
  TvLmKdX5TextField* fields[] = {hrzCopy,            vrtCopy,            moveRelative, moveAbsolute,
                                 cornerMoveRelative, cornerMoveAbsolute, styleRatio};
  appkit::Stepper* steppers[] = {hrzCopyStepper,            vrtCopyStepper,            moveRelativeStepper,
                                 moveAbsoluteStepper,       cornerMoveRelativeStepper, cornerMoveAbsoluteStepper,
                                 styleRatioStepper};
  for (TvLmKdX5TextField* field : fields) field->setDelegate(this);
  for (size_t k = 0; k < std::size(fields); ++k) fields[k]->setStepper(steppers[k]);
  for (appkit::Stepper* stepper : steppers) validate(stepper, 1);
  // The range is stored as fractions while the slider works in percent, so it is converted before
  // the limits are set.
  setUpSlider(styleRatioSlider, percentOf(kFrameStyleRatioRange));
}

void KALDORIX5_FramePGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const FramePGParams& r = *controller().record();
  showCount(r.hrzCopy, hrzCopy, hrzCopyStepper);
  showCount(r.vrtCopy, vrtCopy, vrtCopyStepper);
  moveStyle->selectItemAtIndex(r.moveStyle);
  // The record holds one pair of spacings, side first and corner second. Whether they are relative
  // or absolute follows from moveStyle, which is therefore passed along with them.
  const double values[] = {r.move, r.cornerMove};
  updateMoveItemsByStyle(r.moveStyle, values);
  setOn(keepAngle_f, r.keepAngle_f != 0);
  setOn(cornerArrange_f, r.cornerArrange_f != 0);
  // Turns the fraction into percent, so 0.25 is shown as 25. This call also sets whether the
  // corner switch is enabled.
  showStyleRatio(r.styleRatio * 100);
  roundStyle->setSelectedSegment(r.roundStyle);
  paintOrder->selectCellAtRow(0, r.paintOrder);
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

// The leading colons in the body are needed: without them the name would find this member first,
// and not the free function that does the work.
void KALDORIX5_FramePGViewController::updateMoveItemsByStyle(long style, const double* values) {
  ::updateMoveItemsByStyle(spacings(), style, values);
}

// Last step of each change to the style ratio. The value is a percentage that the setter has
// already seen, and field, stepper and slider all receive the same number.
void KALDORIX5_FramePGViewController::showStyleRatio(double percent) {
  showNumber(percent, styleRatio, styleRatioStepper);
  styleRatioSlider->setDoubleValue(percent);
  // The corner switch is available only at exactly 0. A ratio of 25 disables it, and going back to
  // 0 enables it again; its on or off state is not touched.
  setEnabled(cornerArrange_f, percent == 0);
}

void KALDORIX5_FramePGViewController::hrzCopyAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_hrzCopy(count); }, hrzCopy, hrzCopyStepper);
}

void KALDORIX5_FramePGViewController::vrtCopyAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_vrtCopy(count); }, vrtCopy, vrtCopyStepper);
}

// A change of style also converts the spacings. The shared function gets the list, the absolute
// limits and a callback through which the controller stores the style and handles the values and
// changed flags in one call.
void KALDORIX5_FramePGViewController::moveStyleAction(appkit::Object*) {
  killFocus();
  ::moveStyleAction(spacings(), *moveStyle, kFrameMoveRanges.absolute,
                    [this](short style, AIRealPoint* values, unsigned char* changed) {
                      return controller().set_moveStyleAndConvert(style, values, changed);
                    });
}

void KALDORIX5_FramePGViewController::moveRelativeAction(appkit::Object* sender) {
  commitNumber(
      sender, [this](double* value) { controller().set_moveRelative(value); }, moveRelative, moveRelativeStepper);
}

void KALDORIX5_FramePGViewController::cornerMoveRelativeAction(appkit::Object* sender) {
  commitNumber(
      sender, [this](double* value) { controller().set_cornerMoveRelative(value); }, cornerMoveRelative,
      cornerMoveRelativeStepper);
}

void KALDORIX5_FramePGViewController::moveAbsoluteAction(appkit::Object* sender) {
  // Lengths take their own helper, and its arguments are forwarded as a pack, so this code does
  // not depend on how many there are. The setter's result is returned to the helper.
  commitLength(
      sender, [this](auto&&... a) { return controller().set_moveAbsolute(a...); }, moveAbsolute, moveAbsoluteStepper);
}

void KALDORIX5_FramePGViewController::cornerMoveAbsoluteAction(appkit::Object* sender) {
  commitLength(
      sender, [this](auto&&... a) { return controller().set_cornerMoveAbsolute(a...); }, cornerMoveAbsolute,
      cornerMoveAbsoluteStepper);
}

void KALDORIX5_FramePGViewController::keepAngle_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_keepAngle_f(isOn(sender) ? 1 : 0);
}

// Serves the field, the stepper and the slider; the value is taken from the one that sent the
// action.
void KALDORIX5_FramePGViewController::styleRatioAction(appkit::Object* sender) {
  double value = asControl(sender)->doubleValue();
  // A slider stops at arbitrary fractions, so its value is rounded to a whole percent: 12.5
  // becomes 13 and -12.5 becomes -13. Anything between -0.5 and 0.5 becomes 0, which makes the
  // middle position reachable by dragging. Typed numbers keep their decimals.
  if (sender == styleRatioSlider) value = roundedHalfAway(value);
  // The setter may replace the value through the pointer, so the display has to come after it.
  controller().set_styleRatio(&value);
  showStyleRatio(value);
}

void KALDORIX5_FramePGViewController::styleRatioBtnAction(appkit::Object* sender) {
  killFocus();
  const RealRange range = percentOf(kFrameStyleRatioRange);
  // The minimum and maximum buttons are recognised by identity, and any other sender means the
  // middle, which is 0. The limits are already in percent, the unit the setter takes here.
  double value = sender == styleRatioMinBtn ? range.min : sender == styleRatioMaxBtn ? range.max : 0;
  controller().set_styleRatio(&value);
  showStyleRatio(value);
}

void KALDORIX5_FramePGViewController::cornerArrange_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_cornerArrange_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_FramePGViewController::roundStyleAction(appkit::Object*) {
  killFocus();
  // The segment number is stored as it is, matching setSelectedSegment in sendParameters.
  // Reordering the segments would change what existing records mean.
  controller().set_roundStyle(static_cast<short>(roundStyle->selectedSegment()));
}

void KALDORIX5_FramePGViewController::paintOrderAction(appkit::Object*) {
  killFocus();
  // The choices lie in row 0 of the matrix, so the column alone identifies the order.
  controller().set_paintOrder(static_cast<short>(paintOrder->selectedColumn()));
}
