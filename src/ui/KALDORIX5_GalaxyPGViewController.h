// The Live Galaxy panel: branches and their copies, the deviations, twist and
// kink, core radius and spread, Shrink/Grow, Stacking and Same Sequence.
// Every control hands its value to one setter of the Galaxy controller and
// shows what the setter kept; the panel disables nothing.
#pragma once
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class Matrix;
class Stepper;
}  // namespace appkit
class GalaxyPGCtrlr;
class TvLmKdX5TextField;

class KALDORIX5_GalaxyPGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_GalaxyPGViewController(const appkit::Bundle* bundle);

  // Fields commit on Return and step with the arrow keys.
  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void countPerRoundAction(appkit::Object* sender);
  void rndAngleAction(appkit::Object* sender);
  void segmentNumAction(appkit::Object* sender);
  void segRotRangeAction(appkit::Object* sender);
  void twistAngleAction(appkit::Object* sender);
  void twistAngleRangeAction(appkit::Object* sender);
  void keepAngle_fAction(appkit::Object* sender);
  void minRadiusAction(appkit::Object* sender);
  void minRadiusRangeAction(appkit::Object* sender);
  void crossHairs_fAction(appkit::Object* sender);
  void maxRadiusAction(appkit::Object* sender);
  void maxRadiusRangeAction(appkit::Object* sender);
  void perspectiveAction(appkit::Object* sender);
  void rndSizeAction(appkit::Object* sender);
  void paintOrderAction(appkit::Object* sender);
  void reProRandom_fAction(appkit::Object* sender);

 private:
  GalaxyPGCtrlr& controller() const;

  TvLmKdX5TextField* countPerRound = nullptr;
  appkit::Stepper* countPerRoundStepper = nullptr;
  TvLmKdX5TextField* rndAngle = nullptr;
  appkit::Stepper* rndAngleStepper = nullptr;
  TvLmKdX5TextField* segmentNum = nullptr;
  appkit::Stepper* segmentNumStepper = nullptr;
  TvLmKdX5TextField* segRotRange = nullptr;
  appkit::Stepper* segRotRangeStepper = nullptr;
  TvLmKdX5TextField* twistAngle = nullptr;
  appkit::Stepper* twistAngleStepper = nullptr;
  TvLmKdX5TextField* twistAngleRange = nullptr;
  appkit::Stepper* twistAngleRangeStepper = nullptr;
  appkit::Button* keepAngle_f = nullptr;
  TvLmKdX5TextField* minRadius = nullptr;
  appkit::Stepper* minRadiusStepper = nullptr;
  TvLmKdX5TextField* minRadiusRange = nullptr;
  appkit::Stepper* minRadiusRangeStepper = nullptr;
  appkit::Button* crossHairs_f = nullptr;
  TvLmKdX5TextField* maxRadius = nullptr;
  appkit::Stepper* maxRadiusStepper = nullptr;
  TvLmKdX5TextField* maxRadiusRange = nullptr;
  appkit::Stepper* maxRadiusRangeStepper = nullptr;
  TvLmKdX5TextField* perspective = nullptr;
  appkit::Stepper* perspectiveStepper = nullptr;
  TvLmKdX5TextField* rndSize = nullptr;
  appkit::Stepper* rndSizeStepper = nullptr;
  appkit::Matrix* paintOrder = nullptr;
  appkit::Button* reProRandom_f = nullptr;
};

// The panel's nib, "GalaxyPGViewController_US".
void addGalaxyPGViewControllerNib(appkit::Bundle& bundle);
