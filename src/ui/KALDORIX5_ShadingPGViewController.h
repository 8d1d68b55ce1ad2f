// What the Cutout, Emboss and Shadow panels share: the offset, a length in
// the document's units whose stepper steps by 0.1, and the light angle with
// its circular slider. Ctrlr is the effect's controller, with set_offset and
// set_angle; each panel adds its own controls.
#pragma once
#include "KALDORIX5_PGViewController.h"
#include "KALDORIX5_QVRUIUtils.h"
#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/Angles.h"
#include "core/KALDORIX4Indices.h"

template <class Ctrlr>
class KALDORIX5_ShadingPGViewController : public KALDORIX5_PGViewController {
 public:
  KALDORIX5_ShadingPGViewController(std::string nibName, const appkit::Bundle* bundle)
      : KALDORIX5_PGViewController(std::move(nibName), bundle) {
    addOutlet("offset", offset);
    addOutlet("offsetStepper", offsetStepper);
    addOutlet("angle", angle);
    addOutlet("angleStepper", angleStepper);
    addOutlet("angleSlider", angleSlider);
    using Self = KALDORIX5_ShadingPGViewController;
    addAction("offsetAction:", &Self::offsetAction);
    addAction("angleAction:", &Self::angleAction);
    addAction("angleSliderAction:", &Self::angleSliderAction);
  }

  void offsetAction(appkit::Object* sender) {
    pgpanel::commitLength(
        sender,
        [this](const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
          return controller().set_offset(text, precision, shown);
        },
        offset, offsetStepper);
  }
  void angleAction(appkit::Object* sender) {
    double value = pgpanel::doubleValueOf(sender);
    controller().set_angle(&value);
    showAngleDegrees(value);
  }
  void angleSliderAction(appkit::Object*) {
    killFocus();
    double value = KALDORIX5_QVRUIUtils::getValueOfCircularSlider(angleSlider);
    controller().set_angle(&value);
    pgpanel::showNumber(value, angle, angleStepper);
  }

 protected:
  Ctrlr& controller() const { return *static_cast<Ctrlr*>(fPG()); }

  // Each field committing to the panel and stepping its stepper, by 1 unless
  // said otherwise.
  void linkFields(std::initializer_list<std::pair<TvLmKdX5TextField*, appkit::Stepper*>> fields) {
    for (auto [field, stepper] : fields) {
      field->setDelegate(this);
      field->setStepper(stepper);
      pgpanel::validate(stepper, stepper == offsetStepper ? 0.1 : 1);
    }
  }
  void setUpAngleSlider(RealRange radians) { pgpanel::setUpSlider(angleSlider, degreesOf(radians)); }
  void showOffset(double points) { pgpanel::showLength(points, offset, offsetStepper); }
  void showAngle(double radians) { showAngleDegrees(degreesFromRadians(radians)); }
  // A new preset ends an edit in progress.
  void endEditingAfterPreset(long reason) {
    if (reason & (kSendPresetFromMenu | kSendPresetFromWindow)) killFocus();
  }

  TvLmKdX5TextField* offset = nullptr;
  appkit::Stepper* offsetStepper = nullptr;
  TvLmKdX5TextField* angle = nullptr;
  appkit::Stepper* angleStepper = nullptr;
  appkit::Slider* angleSlider = nullptr;

 private:
  void showAngleDegrees(double degrees) {
    pgpanel::showNumber(degrees, angle, angleStepper);
    KALDORIX5_QVRUIUtils::setCircularSlider(angleSlider, degrees);
  }
};

namespace pgpanel {
// The offset and light angle rows of a shading panel, from row first.
void addOffsetAndAngleRows(NibRows& rows, int first);
}  // namespace pgpanel
