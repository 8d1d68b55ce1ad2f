/*
 * Adds shade and transparency to the shared shading panel, which already handles offset and light
 * angle. The record holds fractions and radians while the controls show percents and degrees, so
 * values are converted on their way to the screen. Transparency appears in three controls, and
 * showTransparency keeps them in step.
 */
#include "KALDORIX5_ShadowPGViewController.h"

#include "livegroups/shadow/ShadowPGLimits.h"

KALDORIX5_ShadowPGViewController::KALDORIX5_ShadowPGViewController(const appkit::Bundle* bundle)
    : KALDORIX5_ShadingPGViewController("ShadowPGViewController_US", bundle) {
  addOutlet("shadowDensity", shadowDensity);
  addOutlet("shadowDensityStepper", shadowDensityStepper);
  addOutlet("transparency", transparency);
  addOutlet("transparencyStepper", transparencyStepper);
  addOutlet("transparencySlider", transparencySlider);
  using Self = KALDORIX5_ShadowPGViewController;
  addAction("shadowDensityAction:", &Self::shadowDensityAction);
  addAction("transparencyAction:", &Self::transparencyAction);
}

void KALDORIX5_ShadowPGViewController::awakeFromNib() {
  // The shading template has no awakeFromNib of its own, so the call goes straight to its base.
  KALDORIX5_PGViewController::awakeFromNib();
  linkFields({{shadowDensity, shadowDensityStepper},
              {offset, offsetStepper},
              {angle, angleStepper},
              {transparency, transparencyStepper}});
  setUpAngleSlider(kShadowAngleRange);
  // The slider works in percent like the field beside it, so the fractional range is converted
  // first.
  pgpanel::setUpSlider(transparencySlider, percentOf(kShadowTransparencyRange));
}

void KALDORIX5_ShadowPGViewController::sendParameters(long reason) {
  if (!fPG()) return;
  const ShadowPGParams& r = *controller().record();
  // A stored 0.4 is shown as 40.
  pgpanel::showNumber(r.shadowDensity * 100, shadowDensity, shadowDensityStepper);
  showOffset(r.offset);
  showAngle(r.angle);
  showTransparency(r.transparency * 100);
  endEditingAfterPreset(reason);
}

void KALDORIX5_ShadowPGViewController::shadowDensityAction(appkit::Object* sender) {
  pgpanel::commitNumber(
      sender, [this](double* v) { return controller().set_shadowDensity(v); }, shadowDensity, shadowDensityStepper);
}

void KALDORIX5_ShadowPGViewController::transparencyAction(appkit::Object* sender) {
  double value = KALDORIX5_QVRUIUtils::valueOfSender(pgpanel::asControl(sender), transparencySlider);
  // The setter takes a percent through a pointer, and whatever it leaves in value is then shown in
  // all three controls.
  controller().set_transparency(&value);
  showTransparency(value);
}

void KALDORIX5_ShadowPGViewController::showTransparency(double percent) {
  pgpanel::showNumber(percent, transparency, transparencyStepper);
  transparencySlider->setDoubleValue(percent);
}
