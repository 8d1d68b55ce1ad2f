/*
 * Binds the Explosion panel to the record of its controller. Outlets and actions are registered by
 * name in the constructor, and awakeFromNib then joins each number field to its stepper. From
 * there data runs two ways: sendParameters reads the whole record and fills the controls, while an
 * action takes one control's value to one setter. Numbers, counts and lengths go through the
 * shared commit helpers; switches and radio rows call their setter directly after giving up focus.
 */
#include "KALDORIX5_ExplosionPGViewController.h"

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/Stepper.h"
#include "core/Angles.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/explosion/ExplosionPGCtrlr.h"

namespace {

using namespace pgpanel;

}  // namespace

KALDORIX5_ExplosionPGViewController::KALDORIX5_ExplosionPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("ExplosionPGViewController_US", bundle) {
  // Each string has to equal the outlet name used in the nib. The members are still null here and
  // are bound by name, so nothing in the constructor may use the controls.
  addOutlet("copyNum", copyNum);
  addOutlet("copyNumStepper", copyNumStepper);
  addOutlet("rndAngle", rndAngle);
  addOutlet("rndAngleStepper", rndAngleStepper);
  addOutlet("keepAngle_f", keepAngle_f);
  addOutlet("minRadius", minRadius);
  addOutlet("minRadiusStepper", minRadiusStepper);
  addOutlet("radiusRange", radiusRange);
  addOutlet("radiusRangeStepper", radiusRangeStepper);
  addOutlet("crossHairs_f", crossHairs_f);
  addOutlet("stepKind", stepKind);
  addOutlet("perspective", perspective);
  addOutlet("perspectiveStepper", perspectiveStepper);
  addOutlet("transparencyStyle", transparencyStyle);
  addOutlet("opacity", opacity);
  addOutlet("opacityStepper", opacityStepper);
  addOutlet("reProRandom_f", reProRandom_f);
  using Self = KALDORIX5_ExplosionPGViewController;
  addAction("copyNumAction:", &Self::copyNumAction);
  addAction("rndAngleAction:", &Self::rndAngleAction);
  addAction("keepAngle_fAction:", &Self::keepAngle_fAction);
  addAction("minRadiusAction:", &Self::minRadiusAction);
  addAction("radiusRangeAction:", &Self::radiusRangeAction);
  addAction("crossHairs_fAction:", &Self::crossHairs_fAction);
  addAction("stepKindAction:", &Self::stepKindAction);
  addAction("perspectiveAction:", &Self::perspectiveAction);
  addAction("transparencyStyleAction:", &Self::transparencyStyleAction);
  addAction("opacityAction:", &Self::opacityAction);
  addAction("reProRandom_fAction:", &Self::reProRandom_fAction);
}

// The cast is unchecked and the result is dereferenced at once, so a PG must be attached and must
// be an ExplosionPGCtrlr. sendParameters tests fPG() first; the actions rely on it being there.
ExplosionPGCtrlr& KALDORIX5_ExplosionPGViewController::controller() const {
  return *static_cast<ExplosionPGCtrlr*>(fPG());
}

void KALDORIX5_ExplosionPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // The two arrays run in parallel: entry k of one belongs to entry k of the other, for example 2
  // pairs minRadius with minRadiusStepper. A new field needs its stepper at the same position, as
  // the loop takes its length from fields alone.
  TvLmKdX5TextField* fields[] = {copyNum, rndAngle, minRadius, radiusRange, perspective, opacity};
  appkit::Stepper* steppers[] = {copyNumStepper,     rndAngleStepper,    minRadiusStepper,
                                 radiusRangeStepper, perspectiveStepper, opacityStepper};
  for (size_t k = 0; k < std::size(fields); ++k) {
    fields[k]->setDelegate(this);
    fields[k]->setStepper(steppers[k]);
    validate(steppers[k], 1);
  }
}

void KALDORIX5_ExplosionPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const ExplosionPGParams& r = *controller().record();
  showCount(r.copyNum, copyNum, copyNumStepper);
  // The record keeps this angle in radians and the panel shows degrees, so a quarter turn, about
  // 1.571, reads 90.
  showNumber(degreesFromRadians(r.rndAngle), rndAngle, rndAngleStepper);
  setOn(keepAngle_f, r.keepAngle_f != 0);
  showLength(r.minRadius, minRadius, minRadiusStepper);
  showLength(r.radiusRange, radiusRange, radiusRangeStepper);
  setOn(crossHairs_f, r.crossHairs_f != 0);
  // The matrix has a single row, so the stored value is the column: 0, 1 or 2 selects the first,
  // second or third button.
  stepKind->selectCellAtRow(0, r.stepKind);
  // Stored as a fraction and shown as a percentage: 0.25 reads 25. Opacity below is scaled the
  // same way.
  showNumber(r.perspective * 100, perspective, perspectiveStepper);
  transparencyStyle->selectCellAtRow(0, r.transparencyStyle);
  showNumber(r.opacity * 100, opacity, opacityStepper);
  setOn(reProRandom_f, r.reProRandom_f != 0);
  // reason is tested as a set of bits, so either preset source is enough to drop focus. For other
  // reasons the focus is left where it is.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

void KALDORIX5_ExplosionPGViewController::copyNumAction(appkit::Object* sender) {
  // The count is passed by reference so that a value changed by the setter can come back to the
  // field and its stepper.
  commitCount(sender, [this](long& count) { controller().set_copyNum(count); }, copyNum, copyNumStepper);
}

void KALDORIX5_ExplosionPGViewController::rndAngleAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_rndAngle(value); }, rndAngle, rndAngleStepper);
}

void KALDORIX5_ExplosionPGViewController::keepAngle_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_keepAngle_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_ExplosionPGViewController::minRadiusAction(appkit::Object* sender) {
  // The lambda takes whatever arguments commitLength supplies. Named parameters are lvalues, so
  // the setter works on the caller's own objects and not on temporaries.
  commitLength(sender, [this](auto&&... a) { return controller().set_minRadius(a...); }, minRadius,
               minRadiusStepper);
}

void KALDORIX5_ExplosionPGViewController::radiusRangeAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_radiusRange(a...); }, radiusRange,
               radiusRangeStepper);
}

void KALDORIX5_ExplosionPGViewController::crossHairs_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_crossHairs_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_ExplosionPGViewController::stepKindAction(appkit::Object*) {
  killFocus();
  // The inverse of selectCellAtRow in sendParameters: the column number goes into the record
  // unchanged.
  controller().set_stepKind(static_cast<short>(stepKind->selectedColumn()));
}

void KALDORIX5_ExplosionPGViewController::perspectiveAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_perspective(value); }, perspective,
               perspectiveStepper);
}

void KALDORIX5_ExplosionPGViewController::transparencyStyleAction(appkit::Object*) {
  killFocus();
  controller().set_transparencyStyle(static_cast<short>(transparencyStyle->selectedColumn()));
}

void KALDORIX5_ExplosionPGViewController::opacityAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_opacity(value); }, opacity, opacityStepper);
}

void KALDORIX5_ExplosionPGViewController::reProRandom_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_reProRandom_f(isOn(sender) ? 1 : 0);
}
