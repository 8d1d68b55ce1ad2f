/*
 * Connects the controls of the reflections panel to a ReflectionsPGCtrlr. The constructor
 * registers outlets and actions by name, awakeFromNib pairs each number field with its stepper,
 * and sendParameters copies the controller's record into the controls. After that, each action
 * carries one value the other way. The chosen style also decides which groups can be used, so
 * sendParameters and axisStyleAction both end up in updateAxisItemsByStyle.
 */
#include "KALDORIX5_ReflectionsPGViewController.h"

#include "KALDORIX5_QVRUIUtils.h"
#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "core/KALDORIX4Indices.h"
#include "livegroups/reflections/ReflectionsPGCtrlr.h"
#include "livegroups/reflections/ReflectionsPGLimits.h"

namespace {

using namespace pgpanel;

// The three parts of a group change together, so a label never looks usable beside a disabled
// field.
void enableGroup(appkit::TextField* label, appkit::Control* field, appkit::Control* stepper, bool enabled) {
  KALDORIX5_QVRUIUtils::setEnabledLabel(label, enabled);
  setEnabled(field, enabled);
  setEnabled(stepper, enabled);
}

}  // namespace

KALDORIX5_ReflectionsPGViewController::KALDORIX5_ReflectionsPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_PGViewController("ReflectionsPGViewController_US", bundle) {
  // Each string has to match the name the nib gives the control, since the name is what links the
  // two.
  addOutlet("axisStyle", axisStyle);
  addOutlet("hrzOffsetLabel", hrzOffsetLabel);
  addOutlet("hrzOffset", hrzOffset);
  addOutlet("hrzOffsetStepper", hrzOffsetStepper);
  addOutlet("vrtOffsetLabel", vrtOffsetLabel);
  addOutlet("vrtOffset", vrtOffset);
  addOutlet("vrtOffsetStepper", vrtOffsetStepper);
  addOutlet("axisNumLabel", axisNumLabel);
  addOutlet("axisNum", axisNum);
  addOutlet("axisNumStepper", axisNumStepper);
  using Self = KALDORIX5_ReflectionsPGViewController;
  addAction("axisStyleAction:", &Self::axisStyleAction);
  addAction("hrzOffsetAction:", &Self::hrzOffsetAction);
  addAction("vrtOffsetAction:", &Self::vrtOffsetAction);
  addAction("axisNumAction:", &Self::axisNumAction);
}

ReflectionsPGCtrlr& KALDORIX5_ReflectionsPGViewController::controller() const {
  // Needs a non-null fPG() that really is a ReflectionsPGCtrlr, because static_cast checks
  // neither. sendParameters tests fPG() before it comes here.
  return *static_cast<ReflectionsPGCtrlr*>(fPG());
}

void KALDORIX5_ReflectionsPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // The two arrays run in parallel: fields[k] gets steppers[k], so a new field needs its stepper
  // at the same position.
  TvLmKdX5TextField* fields[] = {hrzOffset, vrtOffset, axisNum};
  appkit::Stepper* steppers[] = {hrzOffsetStepper, vrtOffsetStepper, axisNumStepper};
  for (size_t k = 0; k < std::size(fields); ++k) {
    fields[k]->setDelegate(this);
    fields[k]->setStepper(steppers[k]);
    validate(steppers[k], 1);
  }
}

void KALDORIX5_ReflectionsPGViewController::sendParameters(long reason) {
  // Without a controller there is no record to read, so the controls keep what they show.
  if (!fPG()) return;
  const ReflectionsPGParams& r = *controller().record();
  axisStyle->selectItemAtIndex(r.axisStyle);
  updateAxisItemsByStyle(r.axisStyle);
  showLength(r.hrzOffset, hrzOffset, hrzOffsetStepper);
  showLength(r.vrtOffset, vrtOffset, vrtOffsetStepper);
  showCount(r.axisNum, axisNum, axisNumStepper);
  // Either preset flag is enough. This comes last, when the fields already show the preset's
  // values.
  if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
}

void KALDORIX5_ReflectionsPGViewController::updateAxisItemsByStyle(long style) {
  // Radial is folded into both, so the offset tests need not name it. A style equal to none of the
  // four constants disables all three groups.
  const bool radial = style == kReflectRadial;
  const bool both = style == kReflectBoth || radial;
  enableGroup(hrzOffsetLabel, hrzOffset, hrzOffsetStepper, style == kReflectVertical || both);
  enableGroup(vrtOffsetLabel, vrtOffset, vrtOffsetStepper, style == kReflectHorizontal || both);
  enableGroup(axisNumLabel, axisNum, axisNumStepper, radial);
}

void KALDORIX5_ReflectionsPGViewController::axisStyleAction(appkit::Object*) {
  // Focus is given up before the new style can disable the field being edited.
  killFocus();
  // The popup index is the style number itself, the reverse of selectItemAtIndex in
  // sendParameters.
  const auto style = static_cast<short>(axisStyle->indexOfSelectedItem());
  controller().set_axisStyle(style);
  updateAxisItemsByStyle(style);
}

// The lambda passes its arguments on as lvalues, so the setter can write through any reference
// commitLength hands it.
void KALDORIX5_ReflectionsPGViewController::hrzOffsetAction(appkit::Object* sender) {
  commitLength(
      sender,
      [this](auto&&... a) { return controller().set_hrzOffset(a...); },
      hrzOffset, hrzOffsetStepper);
}

void KALDORIX5_ReflectionsPGViewController::vrtOffsetAction(appkit::Object* sender) {
  commitLength(
      sender,
      [this](auto&&... a) { return controller().set_vrtOffset(a...); },
      vrtOffset, vrtOffsetStepper);
}

void KALDORIX5_ReflectionsPGViewController::axisNumAction(appkit::Object* sender) {
  commitCount(sender, [this](long& count) { controller().set_axisNum(count); }, axisNum, axisNumStepper);
}
