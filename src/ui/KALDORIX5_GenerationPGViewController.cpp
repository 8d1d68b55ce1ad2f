/*
 * Ties the controls of the Live Generation panel to the Generation controller. Setters are called
 * from the action handlers, and sendParameters fills the controls from the controller's record,
 * turning radians into degrees and fractions into percent. Two parts go beyond one field with one
 * stepper: the spacing style, which chooses between a relative and an absolute field through
 * helpers shared with other panels, and the angle, where a field, a stepper and a circular slider
 * have to show the same value.
 */
#include "KALDORIX5_GenerationPGViewController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/generation/GenerationPGCtrlr.h"
#include "livegroups/generation/GenerationPGLimits.h"

namespace {

using Utils = KALDORIX5_QVRUIUtils;
using namespace pgpanel;

}  // namespace

KALDORIX5_GenerationPGViewController::KALDORIX5_GenerationPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("GenerationPGViewController_US", bundle) {
  // Outlet and action strings have to match the names used in the nib, or a control would not
  // reach its member or handler.
  addOutlet("copyNum", copyNum);
  addOutlet("copyNumStepper", copyNumStepper);
  addOutlet("moveStyle", moveStyle);
  addOutlet("moveRelative", moveRelative);
  addOutlet("moveRelativeStepper", moveRelativeStepper);
  addOutlet("moveAbsolute", moveAbsolute);
  addOutlet("moveAbsoluteStepper", moveAbsoluteStepper);
  addOutlet("sizeRatio", sizeRatio);
  addOutlet("sizeRatioStepper", sizeRatioStepper);
  addOutlet("angle", angle);
  addOutlet("angleStepper", angleStepper);
  addOutlet("angleSlider", angleSlider);
  addOutlet("rotRatio", rotRatio);
  addOutlet("rotRatioStepper", rotRatioStepper);
  addOutlet("paintOrder", paintOrder);
  using Self = KALDORIX5_GenerationPGViewController;
  addAction("copyNumAction:", &Self::copyNumAction);
  addAction("moveStyleAction:", &Self::moveStyleAction);
  addAction("moveRelativeAction:", &Self::moveRelativeAction);
  addAction("moveAbsoluteAction:", &Self::moveAbsoluteAction);
  addAction("sizeRatioAction:", &Self::sizeRatioAction);
  addAction("angleAction:", &Self::angleAction);
  addAction("angleSliderAction:", &Self::angleSliderAction);
  addAction("rotRatioAction:", &Self::rotRatioAction);
  addAction("paintOrderAction:", &Self::paintOrderAction);
}

// Requires fPG() to be non-null and to be a Generation controller, as the cast does not check it.
GenerationPGCtrlr& KALDORIX5_GenerationPGViewController::controller() const {
  return *static_cast<GenerationPGCtrlr*>(fPG());
}

void KALDORIX5_GenerationPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // Position links each field to its stepper, so both lists must keep the same order and length.
  TvLmKdX5TextField* fields[] = {copyNum, moveRelative, moveAbsolute, sizeRatio, angle, rotRatio};
  appkit::Stepper* steppers[] = {copyNumStepper,   moveRelativeStepper, moveAbsoluteStepper,
                                 sizeRatioStepper, angleStepper,        rotRatioStepper};
  for (size_t k = 0; k < std::size(fields); ++k) {
    fields[k]->setDelegate(this);
    fields[k]->setStepper(steppers[k]);
    validate(steppers[k], 1);
  }
  // The limits are converted to degrees because the slider is set and read in degrees, like the
  // field beside it.
  setUpSlider(angleSlider, degreesOf(kGenerationAngleRange));
}

void KALDORIX5_GenerationPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const GenerationPGParams& r = *controller().record();
  showCount(r.copyNum, copyNum, copyNumStepper);
  // The stored style is used directly as the menu index, so the menu items must stay in the order
  // of the style numbers.
  moveStyle->selectItemAtIndex(r.moveStyle);
  // The helper takes a pointer to double, so the spacing is copied into a local that lives until
  // the call returns.
  const double move = r.move;
  updateMoveItemsByStyle(r.moveStyle, &move);
  showNumber(r.sizeRatio * 100, sizeRatio, sizeRatioStepper);
  showNumber(degreesFromRadians(r.angle), angle, angleStepper);
  // The slider is set separately because showNumber is given only the field and its stepper.
  Utils::setCircularSlider(angleSlider, degreesFromRadians(r.angle));
  showNumber(degreesFromRadians(r.rotRatio), rotRatio, rotRatioStepper);
  paintOrder->selectCellAtRow(0, r.paintOrder);
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

// The leading :: in the body is needed: the member of the same name hides the free function, and
// an unqualified call would not find it. The helper works on a list of field pairs, and this panel
// passes a list of one, so value needs to hold just one number.
void KALDORIX5_GenerationPGViewController::updateMoveItemsByStyle(long style, const double* value) {
  const SpacingFieldPair pairs[] = {spacing()};
  ::updateMoveItemsByStyle(pairs, style, value);
}

void KALDORIX5_GenerationPGViewController::copyNumAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_copyNum(count); }, copyNum, copyNumStepper);
}

// The shared helper gets the field pair, the menu and the absolute range, and calls back with the
// new style. The controller then sets the style and converts the spacing in one call, with values
// and changed passed through for its results.
void KALDORIX5_GenerationPGViewController::moveStyleAction(appkit::Object*) {
  killFocus();
  const SpacingFieldPair pairs[] = {spacing()};
  ::moveStyleAction(pairs, *moveStyle, kGenerationMoveRanges.absolute,
                    [this](short style, double* values, unsigned char* changed) {
                      return controller().set_moveStyleAndConvert(style, values, changed);
                    });
}

void KALDORIX5_GenerationPGViewController::moveRelativeAction(appkit::Object* sender) {
  commitNumber(
      sender, [this](double* value) { controller().set_moveRelative(value); }, moveRelative, moveRelativeStepper);
}

void KALDORIX5_GenerationPGViewController::moveAbsoluteAction(appkit::Object* sender) {
  commitLength(
      sender, [this](auto&&... a) { return controller().set_moveAbsolute(a...); }, moveAbsolute, moveAbsoluteStepper);
}

void KALDORIX5_GenerationPGViewController::sizeRatioAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_sizeRatio(value); }, sizeRatio, sizeRatioStepper);
}

// Written out instead of using commitNumber because the slider must follow too. The setter may
// change value through the pointer, and the display comes after it, so if 45 is kept, the field,
// stepper and slider all show 45.
void KALDORIX5_GenerationPGViewController::angleAction(appkit::Object* sender) {
  double value = asControl(sender)->doubleValue();
  controller().set_angle(&value);
  showNumber(value, angle, angleStepper);
  Utils::setCircularSlider(angleSlider, value);
}

// The value is read from the slider itself, and what the setter leaves in it goes to the field and
// stepper. The slider is not set again here.
void KALDORIX5_GenerationPGViewController::angleSliderAction(appkit::Object*) {
  killFocus();
  double value = Utils::getValueOfCircularSlider(angleSlider);
  controller().set_angle(&value);
  showNumber(value, angle, angleStepper);
}

void KALDORIX5_GenerationPGViewController::rotRatioAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_rotRatio(value); }, rotRatio, rotRatioStepper);
}

// The selected column is stored as the order, and sendParameters uses that number as the column
// again, so the two must keep the same numbering.
void KALDORIX5_GenerationPGViewController::paintOrderAction(appkit::Object*) {
  killFocus();
  controller().set_paintOrder(static_cast<short>(paintOrder->selectedColumn()));
}
