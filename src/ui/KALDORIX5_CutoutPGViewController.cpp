/*
 * Ties the Live Cutout panel to the Cutout controller. Shade and Steps are handled here, while the
 * offset and light angle controls come from the shading base class, which also supplies their
 * display. sendParameters shows the record, and the two actions pass new values to the
 * controller's setters.
 */
#include "KALDORIX5_CutoutPGViewController.h"

#include "livegroups/cutout/CutoutPGLimits.h"

KALDORIX5_CutoutPGViewController::KALDORIX5_CutoutPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_ShadingPGViewController("CutoutPGViewController_US", bundle) {
  addOutlet("contrast", contrast);
  addOutlet("contrastStepper", contrastStepper);
  addOutlet("step", step);
  addOutlet("stepStepper", stepStepper);
  using Self = KALDORIX5_CutoutPGViewController;
  addAction("contrastAction:", &Self::contrastAction);
  addAction("stepAction:", &Self::stepAction);
}

void KALDORIX5_CutoutPGViewController::awakeFromNib() {
  KALDORIX5_PGViewController::awakeFromNib();
  // Lists every field with its own stepper, including the inherited offset and angle pairs.
  linkFields({{contrast, contrastStepper}, {offset, offsetStepper}, {angle, angleStepper}, {step, stepStepper}});
  setUpAngleSlider(kCutoutAngleRange);
}

void KALDORIX5_CutoutPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const CutoutPGParams& r = *controller().record();
  // The record holds a fraction and the field shows percent: 0.4 appears as 40.
  pgpanel::showNumber(r.contrast * 100, contrast, contrastStepper);
  showOffset(r.offset);
  showAngle(r.angle);
  pgpanel::showCount(r.step, step, stepStepper);
  endEditingAfterPreset(reason);
}

void KALDORIX5_CutoutPGViewController::contrastAction(appkit::Object* sender) {
  pgpanel::commitNumber(
      sender, [this](double* v) { return controller().set_contrast(v); }, contrast, contrastStepper);
}

void KALDORIX5_CutoutPGViewController::stepAction(appkit::Object* sender) {
  pgpanel::commitCount(
      sender, [this](long& n) { return controller().set_step(n); }, step, stepStepper);
}
