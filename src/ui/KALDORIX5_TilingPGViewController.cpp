/*
 * Connects the many controls of the tiling panel to a TilingPGCtrlr. The constructor registers the
 * names, awakeFromNib pairs fields with steppers, and sendParameters shows the whole record. Each
 * action then commits a single parameter: counts, plain numbers and lengths go through a matching
 * commit helper, while switches and choices call their setter directly. Two controls reach
 * further: the move style governs the spacing fields, and scaling decides whether offset addition
 * can be used.
 */
#include "KALDORIX5_TilingPGViewController.h"

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "core/Angles.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/tiling/TilingPGCtrlr.h"
#include "livegroups/tiling/TilingPGLimits.h"

namespace {

using namespace pgpanel;

}  // namespace

KALDORIX5_TilingPGViewController::KALDORIX5_TilingPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("TilingPGViewController_US", bundle) {
  // Each number field is registered next to its stepper. The strings are lookup names and have to
  // match the nib, so renaming a member alone does not rename its outlet.
  addOutlet("hrzCopy", hrzCopy);
  addOutlet("hrzCopyStepper", hrzCopyStepper);
  addOutlet("vrtCopy", vrtCopy);
  addOutlet("vrtCopyStepper", vrtCopyStepper);
  addOutlet("offset", offset);
  addOutlet("offsetStepper", offsetStepper);
  addOutlet("hrzMoveRelative", hrzMoveRelative);
  addOutlet("hrzMoveRelativeStepper", hrzMoveRelativeStepper);
  addOutlet("vrtMoveRelative", vrtMoveRelative);
  addOutlet("vrtMoveRelativeStepper", vrtMoveRelativeStepper);
  addOutlet("hrzMoveAbsolute", hrzMoveAbsolute);
  addOutlet("hrzMoveAbsoluteStepper", hrzMoveAbsoluteStepper);
  addOutlet("vrtMoveAbsolute", vrtMoveAbsolute);
  addOutlet("vrtMoveAbsoluteStepper", vrtMoveAbsoluteStepper);
  addOutlet("scaleMin", scaleMin);
  addOutlet("scaleMinStepper", scaleMinStepper);
  addOutlet("scaleMax", scaleMax);
  addOutlet("scaleMaxStepper", scaleMaxStepper);
  addOutlet("hrzPosRnd", hrzPosRnd);
  addOutlet("hrzPosRndStepper", hrzPosRndStepper);
  addOutlet("vrtPosRnd", vrtPosRnd);
  addOutlet("vrtPosRndStepper", vrtPosRndStepper);
  addOutlet("hrzSizeRnd", hrzSizeRnd);
  addOutlet("hrzSizeRndStepper", hrzSizeRndStepper);
  addOutlet("vrtSizeRnd", vrtSizeRnd);
  addOutlet("vrtSizeRndStepper", vrtSizeRndStepper);
  addOutlet("angleRnd", angleRnd);
  addOutlet("angleRndStepper", angleRndStepper);
  addOutlet("hrzLastSize", hrzLastSize);
  addOutlet("hrzLastSizeStepper", hrzLastSizeStepper);
  addOutlet("vrtLastSize", vrtLastSize);
  addOutlet("vrtLastSizeStepper", vrtLastSizeStepper);
  addOutlet("hrzLastRot", hrzLastRot);
  addOutlet("hrzLastRotStepper", hrzLastRotStepper);
  addOutlet("vrtLastRot", vrtLastRot);
  addOutlet("vrtLastRotStepper", vrtLastRotStepper);
  // These are on/off controls. One such as hrzPosRnd_f is separate from the number hrzPosRnd: each
  // has its own outlet, action and setter.
  addOutlet("offset_f", offset_f);
  addOutlet("offsetAddition_f", offsetAddition_f);
  addOutlet("checker_f", checker_f);
  addOutlet("scaling_f", scaling_f);
  addOutlet("reProRandom_f", reProRandom_f);
  addOutlet("clippingMask_f", clippingMask_f);
  addOutlet("hrzPosRnd_f", hrzPosRnd_f);
  addOutlet("vrtPosRnd_f", vrtPosRnd_f);
  addOutlet("hrzSizeRnd_f", hrzSizeRnd_f);
  addOutlet("vrtSizeRnd_f", vrtSizeRnd_f);
  addOutlet("angleRnd_f", angleRnd_f);
  addOutlet("hrzLastSize_f", hrzLastSize_f);
  addOutlet("vrtLastSize_f", vrtLastSize_f);
  addOutlet("hrzLastRot_f", hrzLastRot_f);
  addOutlet("vrtLastRot_f", vrtLastRot_f);
  addOutlet("resizeMove_f", resizeMove_f);
  // The last four are choices, whose selected column or index is the stored value.
  addOutlet("offsetDir", offsetDir);
  addOutlet("paintOrder", paintOrder);
  addOutlet("paintOrderV", paintOrderV);
  addOutlet("moveStyle", moveStyle);
  using Self = KALDORIX5_TilingPGViewController;
  // Every field, switch and choice has an action here, but no stepper has one under its own name.
  // The number handlers therefore work from the sender they are given and update the field and
  // stepper together.
  addAction("hrzCopyAction:", &Self::hrzCopyAction);
  addAction("vrtCopyAction:", &Self::vrtCopyAction);
  addAction("offsetAction:", &Self::offsetAction);
  addAction("hrzMoveRelativeAction:", &Self::hrzMoveRelativeAction);
  addAction("vrtMoveRelativeAction:", &Self::vrtMoveRelativeAction);
  addAction("hrzMoveAbsoluteAction:", &Self::hrzMoveAbsoluteAction);
  addAction("vrtMoveAbsoluteAction:", &Self::vrtMoveAbsoluteAction);
  addAction("scaleMinAction:", &Self::scaleMinAction);
  addAction("scaleMaxAction:", &Self::scaleMaxAction);
  addAction("hrzPosRndAction:", &Self::hrzPosRndAction);
  addAction("vrtPosRndAction:", &Self::vrtPosRndAction);
  addAction("hrzSizeRndAction:", &Self::hrzSizeRndAction);
  addAction("vrtSizeRndAction:", &Self::vrtSizeRndAction);
  addAction("angleRndAction:", &Self::angleRndAction);
  addAction("hrzLastSizeAction:", &Self::hrzLastSizeAction);
  addAction("vrtLastSizeAction:", &Self::vrtLastSizeAction);
  addAction("hrzLastRotAction:", &Self::hrzLastRotAction);
  addAction("vrtLastRotAction:", &Self::vrtLastRotAction);
  addAction("offset_fAction:", &Self::offset_fAction);
  addAction("offsetAddition_fAction:", &Self::offsetAddition_fAction);
  addAction("checker_fAction:", &Self::checker_fAction);
  addAction("scaling_fAction:", &Self::scaling_fAction);
  addAction("reProRandom_fAction:", &Self::reProRandom_fAction);
  addAction("clippingMask_fAction:", &Self::clippingMask_fAction);
  addAction("hrzPosRnd_fAction:", &Self::hrzPosRnd_fAction);
  addAction("vrtPosRnd_fAction:", &Self::vrtPosRnd_fAction);
  addAction("hrzSizeRnd_fAction:", &Self::hrzSizeRnd_fAction);
  addAction("vrtSizeRnd_fAction:", &Self::vrtSizeRnd_fAction);
  addAction("angleRnd_fAction:", &Self::angleRnd_fAction);
  addAction("hrzLastSize_fAction:", &Self::hrzLastSize_fAction);
  addAction("vrtLastSize_fAction:", &Self::vrtLastSize_fAction);
  addAction("hrzLastRot_fAction:", &Self::hrzLastRot_fAction);
  addAction("vrtLastRot_fAction:", &Self::vrtLastRot_fAction);
  addAction("resizeMove_fAction:", &Self::resizeMove_fAction);
  addAction("offsetDirAction:", &Self::offsetDirAction);
  addAction("paintOrderAction:", &Self::paintOrderAction);
  addAction("paintOrderVAction:", &Self::paintOrderVAction);
  addAction("moveStyleAction:", &Self::moveStyleAction);
}

// Needs a non-null fPG() that is a TilingPGCtrlr, as the cast tests neither. sendParameters checks
// for null before calling it.
TilingPGCtrlr& KALDORIX5_TilingPGViewController::controller() const { return *static_cast<TilingPGCtrlr*>(fPG()); }

void KALDORIX5_TilingPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // This list and the one below are matched by position: index 2 is offset here and offsetStepper
  // there. Insert a new field at the same place in both, or every later field will drive the wrong
  // stepper.
  TvLmKdX5TextField* fields[] = {hrzCopy, vrtCopy, offset, hrzMoveRelative, vrtMoveRelative, hrzMoveAbsolute, vrtMoveAbsolute, scaleMin, scaleMax, hrzPosRnd, vrtPosRnd, hrzSizeRnd, vrtSizeRnd, angleRnd, hrzLastSize, vrtLastSize, hrzLastRot, vrtLastRot};
  appkit::Stepper* steppers[] = {hrzCopyStepper, vrtCopyStepper, offsetStepper, hrzMoveRelativeStepper, vrtMoveRelativeStepper, hrzMoveAbsoluteStepper, vrtMoveAbsoluteStepper, scaleMinStepper, scaleMaxStepper, hrzPosRndStepper, vrtPosRndStepper, hrzSizeRndStepper, vrtSizeRndStepper, angleRndStepper, hrzLastSizeStepper, vrtLastSizeStepper, hrzLastRotStepper, vrtLastRotStepper};
  for (TvLmKdX5TextField* field : fields) field->setDelegate(this);
  // The count comes from fields, so steppers must have at least as many entries.
  for (size_t k = 0; k < std::size(fields); ++k) fields[k]->setStepper(steppers[k]);
  // One step is 1 in whatever unit the field shows: one copy, one percent, one degree or one ruler
  // unit.
  for (appkit::Stepper* stepper : steppers) validate(stepper, 1);
}

void KALDORIX5_TilingPGViewController::sendParameters(long reason) {
  // With no controller there is nothing to show, and controller() would dereference null.
  if (!fPG()) return;
  const TilingPGParams& r = *controller().record();
  showCount(r.hrzCopy, hrzCopy, hrzCopyStepper);
  showCount(r.vrtCopy, vrtCopy, vrtCopyStepper);
  // Fractions in the record are shown as percents, so 0.25 becomes 25. The scale, random position,
  // random size and last size values below follow the same rule.
  showNumber(r.offset * 100, offset, offsetStepper);
  offsetDir->selectCellAtRow(0, r.offsetDir);
  setOn(offsetAddition_f, r.offsetAddition_f != 0);
  // Offset addition can be used only while scaling is off. Its tick is still shown when disabled.
  // scaling_fAction applies the same rule, so change both together.
  setEnabled(offsetAddition_f, r.scaling_f == 0);
  setOn(checker_f, r.checker_f != 0);
  moveStyle->selectItemAtIndex(r.moveStyle);
  // The record keeps one horizontal and one vertical spacing, while the panel has a relative and
  // an absolute pair of fields. The style tells which way to read the two values, and the array
  // order is horizontal, then vertical.
  const double gaps[] = {r.hrzMove, r.vrtMove};
  updateMoveItemsByStyle(r.moveStyle, gaps);
  setOn(offset_f, r.offset_f != 0);
  setOn(scaling_f, r.scaling_f != 0);
  showNumber(r.scaleMin * 100, scaleMin, scaleMinStepper);
  showNumber(r.scaleMax * 100, scaleMax, scaleMaxStepper);
  setOn(reProRandom_f, r.reProRandom_f != 0);
  setOn(clippingMask_f, r.clippingMask_f != 0);
  // Switches and their amounts are shown independently. An amount stays visible and editable while
  // its switch is off, because nothing here disables it.
  setOn(hrzPosRnd_f, r.hrzPosRnd_f != 0);
  setOn(vrtPosRnd_f, r.vrtPosRnd_f != 0);
  setOn(hrzSizeRnd_f, r.hrzSizeRnd_f != 0);
  setOn(vrtSizeRnd_f, r.vrtSizeRnd_f != 0);
  setOn(angleRnd_f, r.angleRnd_f != 0);
  showNumber(r.hrzPosRnd * 100, hrzPosRnd, hrzPosRndStepper);
  showNumber(r.vrtPosRnd * 100, vrtPosRnd, vrtPosRndStepper);
  showNumber(r.hrzSizeRnd * 100, hrzSizeRnd, hrzSizeRndStepper);
  showNumber(r.vrtSizeRnd * 100, vrtSizeRnd, vrtSizeRndStepper);
  // Angles are stored in radians and shown in degrees, so a stored pi / 2 appears as 90.
  showNumber(degreesFromRadians(r.angleRnd), angleRnd, angleRndStepper);
  // The matrix is addressed by row 0 and the stored number as column; paintOrderAction reads the
  // column back the same way.
  paintOrder->selectCellAtRow(0, r.paintOrder);
  paintOrderV->selectCellAtRow(0, r.paintOrderV);
  setOn(hrzLastSize_f, r.hrzLastSize_f != 0);
  setOn(vrtLastSize_f, r.vrtLastSize_f != 0);
  setOn(hrzLastRot_f, r.hrzLastRot_f != 0);
  setOn(vrtLastRot_f, r.vrtLastRot_f != 0);
  showNumber(r.hrzLastSize * 100, hrzLastSize, hrzLastSizeStepper);
  showNumber(r.vrtLastSize * 100, vrtLastSize, vrtLastSizeStepper);
  setOn(resizeMove_f, r.resizeMove_f != 0);
  // The last rotations are angles, unlike the last sizes above, so they are converted to degrees
  // and not multiplied by 100.
  showNumber(degreesFromRadians(r.hrzLastRot), hrzLastRot, hrzLastRotStepper);
  showNumber(degreesFromRadians(r.vrtLastRot), vrtLastRot, vrtLastRotStepper);
  // Done after all the controls are filled, and only when the values came from a preset; other
  // reasons leave the focus alone.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

// The leading :: selects the free function. Without it, lookup would stop at this member, which
// takes two arguments, and the call would not compile.
void KALDORIX5_TilingPGViewController::updateMoveItemsByStyle(long style, const double* values) {
  ::updateMoveItemsByStyle(spacings(), style, values);
}

// Changing the style also converts the spacings, so the style, the values and a changed flag go to
// the setter in a single call. The shared function gets the absolute range as well as the spacing
// controls, and the setter's result is returned to it.
void KALDORIX5_TilingPGViewController::moveStyleAction(appkit::Object*) {
  killFocus();
  ::moveStyleAction(spacings(), *moveStyle, kTilingMoveRanges.absolute,
                    [this](short style, AIRealPoint* values, unsigned char* changed) {
                      return controller().set_moveStyleAndConvert(style, values, changed);
                    });
}

// The count is passed by reference, so commitCount can show what the setter leaves in it instead
// of what was typed.
void KALDORIX5_TilingPGViewController::hrzCopyAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_hrzCopy(count); }, hrzCopy, hrzCopyStepper);
}

// Setter, field and stepper must all belong to the same axis. Nothing in the types ties them
// together, so a wrong name in a copied handler still compiles.
void KALDORIX5_TilingPGViewController::vrtCopyAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_vrtCopy(count); }, vrtCopy, vrtCopyStepper);
}

// commitNumber is told no unit, and the angle handlers call it in the same way. Turning a typed 50
// into the stored 0.5 is therefore left to the setter.
void KALDORIX5_TilingPGViewController::offsetAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_offset(value); }, offset, offsetStepper);
}

// Neither this handler nor the one for scaleMax compares the two bounds; each passes on one number
// and names only its own field and stepper.
void KALDORIX5_TilingPGViewController::scaleMinAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_scaleMin(value); }, scaleMin, scaleMinStepper);
}

void KALDORIX5_TilingPGViewController::scaleMaxAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_scaleMax(value); }, scaleMax, scaleMaxStepper);
}

// Commits the amount alone. Typing a number does not tick hrzPosRnd_f, and the same holds for the
// other random amounts below.
void KALDORIX5_TilingPGViewController::hrzPosRndAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_hrzPosRnd(value); }, hrzPosRnd, hrzPosRndStepper);
}

void KALDORIX5_TilingPGViewController::vrtPosRndAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_vrtPosRnd(value); }, vrtPosRnd, vrtPosRndStepper);
}

void KALDORIX5_TilingPGViewController::hrzSizeRndAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_hrzSizeRnd(value); }, hrzSizeRnd, hrzSizeRndStepper);
}

void KALDORIX5_TilingPGViewController::vrtSizeRndAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_vrtSizeRnd(value); }, vrtSizeRnd, vrtSizeRndStepper);
}

// The setter receives degrees as typed, although the record holds radians: 180 is stored as pi.
void KALDORIX5_TilingPGViewController::angleRndAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_angleRnd(value); }, angleRnd, angleRndStepper);
}

// A percent again, so 100 stands for a stored 1.0, the size unchanged by the factor.
void KALDORIX5_TilingPGViewController::hrzLastSizeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_hrzLastSize(value); }, hrzLastSize, hrzLastSizeStepper);
}

void KALDORIX5_TilingPGViewController::vrtLastSizeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_vrtLastSize(value); }, vrtLastSize, vrtLastSizeStepper);
}

// Degrees on the panel and radians in the record, as with angleRnd.
void KALDORIX5_TilingPGViewController::hrzLastRotAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_hrzLastRot(value); }, hrzLastRot, hrzLastRotStepper);
}

void KALDORIX5_TilingPGViewController::vrtLastRotAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_vrtLastRot(value); }, vrtLastRot, vrtLastRotStepper);
}

// The relative spacings are plain numbers and use commitNumber. The absolute ones are lengths in
// ruler units and need commitLength, so the two kinds of handler cannot share one helper call.
void KALDORIX5_TilingPGViewController::hrzMoveRelativeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_hrzMoveRelative(value); }, hrzMoveRelative, hrzMoveRelativeStepper);
}

void KALDORIX5_TilingPGViewController::vrtMoveRelativeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_vrtMoveRelative(value); }, vrtMoveRelative, vrtMoveRelativeStepper);
}

// Unlike the number handlers, this lambda returns the setter's result, which commitLength
// receives. The arguments are forwarded as lvalues, so references stay writable.
void KALDORIX5_TilingPGViewController::hrzMoveAbsoluteAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_hrzMoveAbsolute(a...); }, hrzMoveAbsolute, hrzMoveAbsoluteStepper);
}

void KALDORIX5_TilingPGViewController::vrtMoveAbsoluteAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_vrtMoveAbsolute(a...); }, vrtMoveAbsolute, vrtMoveAbsoluteStepper);
}

// The switch handlers share one pattern: give up focus first, then store 1 or 0 from the state of
// the sender. Here only the flag changes, and the number in the offset field stays as it is.
void KALDORIX5_TilingPGViewController::offset_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_offset_f(isOn(sender) ? 1 : 0);
}

// Sent only while scaling is off, because the control is disabled otherwise.
void KALDORIX5_TilingPGViewController::offsetAddition_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_offsetAddition_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::checker_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_checker_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::scaling_fAction(appkit::Object* sender) {
  killFocus();
  // Read once so that the stored flag and the enabling below cannot disagree.
  const bool on = isOn(sender);
  controller().set_scaling_f(on ? 1 : 0);
  // Switching scaling on disables offset addition without clearing its tick or calling its setter,
  // so the earlier choice is back when scaling is switched off.
  setEnabled(offsetAddition_f, !on);
}

void KALDORIX5_TilingPGViewController::reProRandom_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_reProRandom_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::clippingMask_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_clippingMask_f(isOn(sender) ? 1 : 0);
}

// Turning the random position off keeps its amount, so turning it on again needs no new typing.
// The other random switches work alike.
void KALDORIX5_TilingPGViewController::hrzPosRnd_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_hrzPosRnd_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::vrtPosRnd_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_vrtPosRnd_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::hrzSizeRnd_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_hrzSizeRnd_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::vrtSizeRnd_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_vrtSizeRnd_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::angleRnd_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_angleRnd_f(isOn(sender) ? 1 : 0);
}

// Affects only the horizontal flag; the vertical size and both rotations have switches of their
// own.
void KALDORIX5_TilingPGViewController::hrzLastSize_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_hrzLastSize_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::vrtLastSize_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_vrtLastSize_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::hrzLastRot_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_hrzLastRot_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::vrtLastRot_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_vrtLastRot_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_TilingPGViewController::resizeMove_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_resizeMove_f(isOn(sender) ? 1 : 0);
}

// Reads the outlet instead of the sender, since the value is a column number and not an on/off
// state. The number is stored unchanged, which fits the selectCellAtRow call in sendParameters.
void KALDORIX5_TilingPGViewController::offsetDirAction(appkit::Object*) {
  killFocus();
  controller().set_offsetDir(static_cast<short>(offsetDir->selectedColumn()));
}

void KALDORIX5_TilingPGViewController::paintOrderAction(appkit::Object*) {
  killFocus();
  controller().set_paintOrder(static_cast<short>(paintOrder->selectedColumn()));
}

// Kept apart from paintOrder: each matrix has its own field in the record, and choosing in one
// leaves the other as it was.
void KALDORIX5_TilingPGViewController::paintOrderVAction(appkit::Object*) {
  killFocus();
  controller().set_paintOrderV(static_cast<short>(paintOrderV->selectedColumn()));
}
