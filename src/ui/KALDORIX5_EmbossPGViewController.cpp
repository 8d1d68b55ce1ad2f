/*
 * Moves values between the Emboss panel's controls and the Emboss controller in both directions.
 * The constructor ties nib names to members and action methods, awakeFromNib pairs fields with
 * steppers, sendParameters copies the record into the controls, and each action passes one
 * control's value to one setter. The offset and angle controls are inherited, so they are linked
 * and filled here but get no action in this class.
 */
#include "KALDORIX5_EmbossPGViewController.h"

#include "appkit/PopUpButton.h"
#include "livegroups/emboss/EmbossPGLimits.h"

KALDORIX5_EmbossPGViewController::KALDORIX5_EmbossPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_ShadingPGViewController("EmbossPGViewController_US", bundle) {
  addOutlet("embossStyle", embossStyle);
  addOutlet("contrast", contrast);
  addOutlet("contrastStepper", contrastStepper);
  addOutlet("reverseEmobss_f", reverseEmobss_f);
  addOutlet("step", step);
  addOutlet("stepStepper", stepStepper);
  using Self = KALDORIX5_EmbossPGViewController;
  addAction("embossStyleAction:", &Self::embossStyleAction);
  addAction("contrastAction:", &Self::contrastAction);
  addAction("reverseEmobss_fAction:", &Self::reverseEmobss_fAction);
  addAction("stepAction:", &Self::stepAction);
}

void KALDORIX5_EmbossPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  linkFields({{contrast, contrastStepper}, {offset, offsetStepper}, {angle, angleStepper}, {step, stepStepper}});
  setUpAngleSlider(kEmbossAngleRange);
}

// Fractions in the record are shown as percentages, so a contrast of 0.5 appears as 50. Without a
// PG there is no record to read and the controls stay as they are.
void KALDORIX5_EmbossPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const EmbossPGParams& r = *controller().record();
  embossStyle->selectItemAtIndex(r.embossStyle);
  pgpanel::showNumber(r.contrast * 100, contrast, contrastStepper);
  showOffset(r.offset);
  showAngle(r.angle);
  pgpanel::setOn(reverseEmobss_f, r.reverseEmobss_f != 0);
  pgpanel::showCount(r.step, step, stepStepper);
  endEditingAfterPreset(reason);
}

void KALDORIX5_EmbossPGViewController::embossStyleAction(appkit::Object*) {
  killFocus();
  // The item index is the stored value, so the order of the nib's items fixes its meaning: 0 is
  // Normal, 1 Highlight Only, 2 Shadow Only.
  controller().set_embossStyle(static_cast<short>(embossStyle->indexOfSelectedItem()));
}

void KALDORIX5_EmbossPGViewController::contrastAction(appkit::Object* sender) {
  pgpanel::commitNumber(
      sender, [this](double* v) { return controller().set_contrast(v); }, contrast, contrastStepper);
}

void KALDORIX5_EmbossPGViewController::reverseEmobss_fAction(appkit::Object* sender) {
  killFocus();
  controller().set_reverseEmobss_f(pgpanel::isOn(sender) ? 1 : 0);
}

void KALDORIX5_EmbossPGViewController::stepAction(appkit::Object* sender) {
  pgpanel::commitCount(
      sender, [this](long& n) { return controller().set_step(n); }, step, stepStepper);
}
