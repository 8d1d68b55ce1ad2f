/*
 * Ties the controls of the Live Galaxy panel to the Galaxy controller in both directions. The
 * constructor registers outlets and actions by name, and awakeFromNib then pairs the fields with
 * their steppers. From there sendParameters copies the controller's record into the controls,
 * while each action handler passes one control's value to one setter. The record stores angles in
 * radians and ratios as fractions, and the panel shows degrees and percent, so sendParameters
 * converts on the way out.
 */
#include "KALDORIX5_GalaxyPGViewController.h"

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/Stepper.h"
#include "core/Angles.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/galaxy/GalaxyPGCtrlr.h"

namespace {

using namespace pgpanel;

}  // namespace

// The name given to the base class must equal the one the nib is registered under,
// "GalaxyPGViewController_US".
KALDORIX5_GalaxyPGViewController::KALDORIX5_GalaxyPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("GalaxyPGViewController_US", bundle) {
  // Each string has to match the outlet name used when the nib is built. The members start as null
  // pointers and are usable only once the nib has connected them.
  addOutlet("countPerRound", countPerRound);
  addOutlet("countPerRoundStepper", countPerRoundStepper);
  addOutlet("rndAngle", rndAngle);
  addOutlet("rndAngleStepper", rndAngleStepper);
  addOutlet("segmentNum", segmentNum);
  addOutlet("segmentNumStepper", segmentNumStepper);
  addOutlet("segRotRange", segRotRange);
  addOutlet("segRotRangeStepper", segRotRangeStepper);
  addOutlet("twistAngle", twistAngle);
  addOutlet("twistAngleStepper", twistAngleStepper);
  addOutlet("twistAngleRange", twistAngleRange);
  addOutlet("twistAngleRangeStepper", twistAngleRangeStepper);
  addOutlet("keepAngle_f", keepAngle_f);
  addOutlet("minRadius", minRadius);
  addOutlet("minRadiusStepper", minRadiusStepper);
  addOutlet("minRadiusRange", minRadiusRange);
  addOutlet("minRadiusRangeStepper", minRadiusRangeStepper);
  addOutlet("crossHairs_f", crossHairs_f);
  addOutlet("maxRadius", maxRadius);
  addOutlet("maxRadiusStepper", maxRadiusStepper);
  addOutlet("maxRadiusRange", maxRadiusRange);
  addOutlet("maxRadiusRangeStepper", maxRadiusRangeStepper);
  addOutlet("perspective", perspective);
  addOutlet("perspectiveStepper", perspectiveStepper);
  addOutlet("rndSize", rndSize);
  addOutlet("rndSizeStepper", rndSizeStepper);
  addOutlet("paintOrder", paintOrder);
  addOutlet("reProRandom_f", reProRandom_f);
  using Self = KALDORIX5_GalaxyPGViewController;
  // These selector strings must equal the ones the nib gives its controls, colon included, such as
  // "rndAngleAction:" in the row for Radial Deviation.
  addAction("countPerRoundAction:", &Self::countPerRoundAction);
  addAction("rndAngleAction:", &Self::rndAngleAction);
  addAction("segmentNumAction:", &Self::segmentNumAction);
  addAction("segRotRangeAction:", &Self::segRotRangeAction);
  addAction("twistAngleAction:", &Self::twistAngleAction);
  addAction("twistAngleRangeAction:", &Self::twistAngleRangeAction);
  addAction("keepAngle_fAction:", &Self::keepAngle_fAction);
  addAction("minRadiusAction:", &Self::minRadiusAction);
  addAction("minRadiusRangeAction:", &Self::minRadiusRangeAction);
  addAction("crossHairs_fAction:", &Self::crossHairs_fAction);
  addAction("maxRadiusAction:", &Self::maxRadiusAction);
  addAction("maxRadiusRangeAction:", &Self::maxRadiusRangeAction);
  addAction("perspectiveAction:", &Self::perspectiveAction);
  addAction("rndSizeAction:", &Self::rndSizeAction);
  addAction("paintOrderAction:", &Self::paintOrderAction);
  addAction("reProRandom_fAction:", &Self::reProRandom_fAction);
}

// The cast is unchecked, so fPG() must be non-null and must point to a Galaxy controller before
// this is called.
GalaxyPGCtrlr& KALDORIX5_GalaxyPGViewController::controller() const { return *static_cast<GalaxyPGCtrlr*>(fPG()); }

// Needs the outlets to be connected already, since the arrays copy the pointers and the loop calls
// through each field.
void KALDORIX5_GalaxyPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // The two arrays run in parallel: fields[k] is driven by steppers[k]. The loop is bounded by the
  // number of fields alone, so a field added here needs its stepper at the same position in the
  // second array; a missing one would be read past the end, and a misplaced one would step the
  // wrong field.
  TvLmKdX5TextField* fields[] = {countPerRound, rndAngle, segmentNum, segRotRange, twistAngle, twistAngleRange, minRadius, minRadiusRange, maxRadius, maxRadiusRange, perspective, rndSize};
  appkit::Stepper* steppers[] = {countPerRoundStepper, rndAngleStepper, segmentNumStepper, segRotRangeStepper, twistAngleStepper, twistAngleRangeStepper, minRadiusStepper, minRadiusRangeStepper, maxRadiusStepper, maxRadiusRangeStepper, perspectiveStepper, rndSizeStepper};
  for (size_t k = 0; k < std::size(fields); ++k) {
    fields[k]->setDelegate(this);
    fields[k]->setStepper(steppers[k]);
    validate(steppers[k], 1);
  }
}

// Refreshes every control from the record and writes nothing back to it. Without a controller it
// leaves the panel as it was.
void KALDORIX5_GalaxyPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  // The null test above has to come first, because controller() dereferences fPG().
  const GalaxyPGParams& r = *controller().record();
  showCount(r.countPerRound, countPerRound, countPerRoundStepper);
  // Angles are kept in radians and shown in degrees, so a stored pi/6 appears as 30.
  showNumber(degreesFromRadians(r.rndAngle), rndAngle, rndAngleStepper);
  showCount(r.segmentNum, segmentNum, segmentNumStepper);
  showNumber(degreesFromRadians(r.segRotRange), segRotRange, segRotRangeStepper);
  showNumber(degreesFromRadians(r.twistAngle), twistAngle, twistAngleStepper);
  showNumber(degreesFromRadians(r.twistAngleRange), twistAngleRange, twistAngleRangeStepper);
  setOn(keepAngle_f, r.keepAngle_f != 0);
  showLength(r.minRadius, minRadius, minRadiusStepper);
  showLength(r.minRadiusRange, minRadiusRange, minRadiusRangeStepper);
  setOn(crossHairs_f, r.crossHairs_f != 0);
  showLength(r.maxRadius, maxRadius, maxRadiusStepper);
  showLength(r.maxRadiusRange, maxRadiusRange, maxRadiusRangeStepper);
  // Ratios are kept as fractions and shown in percent: 0.25 appears as 25. The Size Deviation
  // below works the same way.
  showNumber(r.perspective * 100, perspective, perspectiveStepper);
  showNumber(r.rndSize * 100, rndSize, rndSizeStepper);
  // Any nonzero order selects the second column, so the column index stays 0 or 1 whatever the
  // record holds.
  paintOrder->selectCellAtRow(0, r.paintOrder == 0 ? 0 : 1);
  setOn(reProRandom_f, r.reProRandom_f != 0);
  // The reason is a set of bits, and either preset bit is enough to drop the focus. For other
  // reasons this method leaves the focus alone.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

// The count travels as a long reference, so a value adjusted by the setter can flow back to
// commitCount, which also receives the field and stepper to update.
void KALDORIX5_GalaxyPGViewController::countPerRoundAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_countPerRound(count); }, countPerRound, countPerRoundStepper);
}

// The value is passed by pointer so that the setter can replace it with the one it keeps. No unit
// is converted here; only sendParameters turns the record's radians into degrees.
void KALDORIX5_GalaxyPGViewController::rndAngleAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_rndAngle(value); }, rndAngle, rndAngleStepper);
}

void KALDORIX5_GalaxyPGViewController::segmentNumAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_segmentNum(count); }, segmentNum, segmentNumStepper);
}

void KALDORIX5_GalaxyPGViewController::segRotRangeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_segRotRange(value); }, segRotRange, segRotRangeStepper);
}

void KALDORIX5_GalaxyPGViewController::twistAngleAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_twistAngle(value); }, twistAngle, twistAngleStepper);
}

void KALDORIX5_GalaxyPGViewController::twistAngleRangeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_twistAngleRange(value); }, twistAngleRange, twistAngleRangeStepper);
}

// Focus is dropped before the setter runs, an order shared by the checkbox and stacking handlers
// in this class. The state is read from the sender and reduced to 1 or 0.
void KALDORIX5_GalaxyPGViewController::keepAngle_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_keepAngle_f(isOn(sender) ? 1 : 0);
}

// The generic lambda passes on whatever arguments commitLength supplies and returns the setter's
// result to it. Inside the lambda the arguments are named and so are lvalues, which lets the
// setter write to those that are not const. The other length handlers use the same form.
void KALDORIX5_GalaxyPGViewController::minRadiusAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_minRadius(a...); }, minRadius, minRadiusStepper);
}

void KALDORIX5_GalaxyPGViewController::minRadiusRangeAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_minRadiusRange(a...); }, minRadiusRange, minRadiusRangeStepper);
}

void KALDORIX5_GalaxyPGViewController::crossHairs_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_crossHairs_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_GalaxyPGViewController::maxRadiusAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_maxRadius(a...); }, maxRadius, maxRadiusStepper);
}

void KALDORIX5_GalaxyPGViewController::maxRadiusRangeAction(appkit::Object* sender) {
  commitLength(sender, [this](auto&&... a) { return controller().set_maxRadiusRange(a...); }, maxRadiusRange, maxRadiusRangeStepper);
}

// The number goes to the setter as it comes from commitNumber, without a division by 100, although
// sendParameters multiplies the record's fraction by 100 for display. A change of unit on one side
// must be matched on the other.
void KALDORIX5_GalaxyPGViewController::perspectiveAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_perspective(value); }, perspective, perspectiveStepper);
}

void KALDORIX5_GalaxyPGViewController::rndSizeAction(appkit::Object* sender) {
  commitNumber(sender, [this](double* value) { controller().set_rndSize(value); }, rndSize, rndSizeStepper);
}

// Reads the matrix itself and ignores the sender. The selected column is the stored order, 0 or 1,
// matching the way sendParameters selects the cell.
void KALDORIX5_GalaxyPGViewController::paintOrderAction(appkit::Object*) {
  killFocus();
  controller().set_paintOrder(static_cast<short>(paintOrder->selectedColumn()));
}

void KALDORIX5_GalaxyPGViewController::reProRandom_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_reProRandom_f(isOn(sender) ? 1 : 0);
}
