/*
 * Ties the Live Circle panel's controls to the Circle controller. sendParameters shows the
 * controller's record, and each action hands one control's value to one setter, with the pgpanel
 * helpers handling counts, lengths and percentages. The datum picker is a 3 x 3 matrix stored as
 * one index, so its two conversions must stay inverse to each other.
 */
#include "KALDORIX5_CirclePGViewController.h"

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Matrix.h"
#include "appkit/Stepper.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/circle/CirclePGCtrlr.h"

namespace {

using namespace pgpanel;

}  // namespace

KALDORIX5_CirclePGViewController::KALDORIX5_CirclePGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("CirclePGViewController_US", bundle) {
  addOutlet("copyNum", copyNum);
  addOutlet("copyNumStepper", copyNumStepper);
  addOutlet("keepAngle_f", keepAngle_f);
  addOutlet("origin", origin);
  addOutlet("hrzOffset", hrzOffset);
  addOutlet("hrzOffsetStepper", hrzOffsetStepper);
  addOutlet("vrtOffset", vrtOffset);
  addOutlet("vrtOffsetStepper", vrtOffsetStepper);
  addOutlet("crossHairs_f", crossHairs_f);
  addOutlet("ovalRatio", ovalRatio);
  addOutlet("ovalRatioStepper", ovalRatioStepper);
  using Self = KALDORIX5_CirclePGViewController;
  addAction("copyNumAction:", &Self::copyNumAction);
  addAction("keepAngle_fAction:", &Self::keepAngle_fAction);
  addAction("originAction:", &Self::originAction);
  addAction("hrzOffsetAction:", &Self::hrzOffsetAction);
  addAction("vrtOffsetAction:", &Self::vrtOffsetAction);
  addAction("crossHairs_fAction:", &Self::crossHairs_fAction);
  addAction("ovalRatioAction:", &Self::ovalRatioAction);
}

// The cast is unchecked and needs a non-null fPG() that holds a CirclePGCtrlr; sendParameters
// tests for null first.
CirclePGCtrlr& KALDORIX5_CirclePGViewController::controller() const { return *static_cast<CirclePGCtrlr*>(fPG()); }

void KALDORIX5_CirclePGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  TvLmKdX5TextField* fields[] = {copyNum, hrzOffset, vrtOffset, ovalRatio};
  appkit::Stepper* steppers[] = {copyNumStepper, hrzOffsetStepper, vrtOffsetStepper, ovalRatioStepper};
  // One index walks both arrays, so each field and its stepper must keep the same position in
  // them.
  for (size_t k = 0; k < std::size(fields); ++k) {
    fields[k]->setDelegate(this);
    fields[k]->setStepper(steppers[k]);
    validate(steppers[k], 1);
  }
}

void KALDORIX5_CirclePGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const CirclePGParams& r = *controller().record();
  setOn(keepAngle_f, r.keepAngle_f != 0);
  setOn(crossHairs_f, r.crossHairs_f != 0);
  // The index counts cells row by row from 0: 5 selects row 5 / 3 = 1 and column 5 % 3 = 2.
  origin->selectCellAtRow(r.originIndex / 3, r.originIndex % 3);
  showCount(r.copyNum, copyNum, copyNumStepper);
  showLength(r.hrzOffset, hrzOffset, hrzOffsetStepper);
  showLength(r.vrtOffset, vrtOffset, vrtOffsetStepper);
  // The record holds the height as a ratio and the panel shows percent, so 0.75 appears as 75.
  showNumber(r.ovalRatio * 100, ovalRatio, ovalRatioStepper);
  // Gives up the focus just for values that came from a preset, chosen in the menu or in the
  // window.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

void KALDORIX5_CirclePGViewController::copyNumAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_copyNum(count); }, copyNum, copyNumStepper);
}

void KALDORIX5_CirclePGViewController::keepAngle_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_keepAngle_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_CirclePGViewController::originAction(appkit::Object*) {
  killFocus();
  // Reverses the split made in sendParameters: row 2, column 1 is stored as 2 * 3 + 1 = 7.
  controller().set_originIndex(static_cast<short>(origin->selectedRow() * 3 + origin->selectedColumn()));
}

void KALDORIX5_CirclePGViewController::hrzOffsetAction(appkit::Object* sender) {
  commitLength(
      sender,
      [this](auto&&... a) { return controller().set_hrzOffset(a...); },
      hrzOffset, hrzOffsetStepper);
}

void KALDORIX5_CirclePGViewController::vrtOffsetAction(appkit::Object* sender) {
  commitLength(
      sender,
      [this](auto&&... a) { return controller().set_vrtOffset(a...); },
      vrtOffset, vrtOffsetStepper);
}

void KALDORIX5_CirclePGViewController::crossHairs_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_crossHairs_f(isOn(sender) ? 1 : 0);
}

void KALDORIX5_CirclePGViewController::ovalRatioAction(appkit::Object* sender) {
  // The setter receives the number by pointer and may adjust it before it is shown again.
  commitNumber(sender, [this](double* value) { controller().set_ovalRatio(value); }, ovalRatio, ovalRatioStepper);
}
