// The Live Emboss panel: Style, Contrast, Offset, Light Angle, Reverse and
// Steps. Every control hands its value to one setter of the Emboss
// controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_ShadingPGViewController.h"
#include "livegroups/emboss/EmbossPGCtrlr.h"

namespace appkit {
class PopUpButton;
}

class KALDORIX5_EmbossPGViewController : public KALDORIX5_ShadingPGViewController<EmbossPGCtrlr> {
 public:
  explicit KALDORIX5_EmbossPGViewController(const appkit::Bundle* bundle);

  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void embossStyleAction(appkit::Object* sender);
  void contrastAction(appkit::Object* sender);
  void reverseEmobss_fAction(appkit::Object* sender);
  void stepAction(appkit::Object* sender);

 private:
  appkit::PopUpButton* embossStyle = nullptr;
  TvLmKdX5TextField* contrast = nullptr;
  appkit::Stepper* contrastStepper = nullptr;
  appkit::Button* reverseEmobss_f = nullptr;
  TvLmKdX5TextField* step = nullptr;
  appkit::Stepper* stepStepper = nullptr;
};

// The panel's nib, "EmbossPGViewController_US".
void addEmbossPGViewControllerNib(appkit::Bundle& bundle);
