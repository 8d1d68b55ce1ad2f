// The Live Explosion panel: Total, Radial Deviation, Keep Angle, Core Radius,
// Spread, Show Center Mark, Space, Shrink/Grow, Transparentize with its
// Opacity and Same Sequence. Every control hands its value to one setter of
// the Explosion controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class Matrix;
class Stepper;
}  // namespace appkit
class ExplosionPGCtrlr;
class TvLmKdX5TextField;

class KALDORIX5_ExplosionPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_ExplosionPGViewController(const appkit::Bundle* bundle);

  // Fields commit on Return and step with the arrow keys.
  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void copyNumAction(appkit::Object* sender);
  void rndAngleAction(appkit::Object* sender);
  void keepAngle_fAction(appkit::Object* sender);
  void minRadiusAction(appkit::Object* sender);
  void radiusRangeAction(appkit::Object* sender);
  void crossHairs_fAction(appkit::Object* sender);
  void stepKindAction(appkit::Object* sender);
  void perspectiveAction(appkit::Object* sender);
  void transparencyStyleAction(appkit::Object* sender);
  void opacityAction(appkit::Object* sender);
  void reProRandom_fAction(appkit::Object* sender);

 private:
  ExplosionPGCtrlr& controller() const;

  TvLmKdX5TextField* copyNum = nullptr;
  appkit::Stepper* copyNumStepper = nullptr;
  TvLmKdX5TextField* rndAngle = nullptr;
  appkit::Stepper* rndAngleStepper = nullptr;
  appkit::Button* keepAngle_f = nullptr;
  TvLmKdX5TextField* minRadius = nullptr;
  appkit::Stepper* minRadiusStepper = nullptr;
  TvLmKdX5TextField* radiusRange = nullptr;
  appkit::Stepper* radiusRangeStepper = nullptr;
  appkit::Button* crossHairs_f = nullptr;
  appkit::Matrix* stepKind = nullptr;
  TvLmKdX5TextField* perspective = nullptr;
  appkit::Stepper* perspectiveStepper = nullptr;
  appkit::Matrix* transparencyStyle = nullptr;
  TvLmKdX5TextField* opacity = nullptr;
  appkit::Stepper* opacityStepper = nullptr;
  appkit::Button* reProRandom_f = nullptr;
};

// The panel's nib, "ExplosionPGViewController_US".
void addExplosionPGViewControllerNib(appkit::Bundle& bundle);
