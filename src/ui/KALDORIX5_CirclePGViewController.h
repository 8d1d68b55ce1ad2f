// The Live Circle panel: Total, Keep Angle, the 3 x 3 datum picker, the two
// offsets, Show Center Mark and Height. Every control hands its value to one
// setter of the Circle controller and shows what the setter kept.
#pragma once
#include "KALDORIX5_PGViewController.h"

namespace appkit {
class Matrix;
class Stepper;
}  // namespace appkit
class CirclePGCtrlr;
class TvLmKdX5TextField;

class KALDORIX5_CirclePGViewController : public KALDORIX5_PGViewController {
 public:
  explicit KALDORIX5_CirclePGViewController(const appkit::Bundle* bundle);

  // Fields commit on Return and step with the arrow keys.
  void awakeFromNib() override;
  void sendParameters(long reason) override;

  void copyNumAction(appkit::Object* sender);
  void keepAngle_fAction(appkit::Object* sender);
  // Sends row x 3 + column of the chosen cell.
  void originAction(appkit::Object* sender);
  void hrzOffsetAction(appkit::Object* sender);
  void vrtOffsetAction(appkit::Object* sender);
  void crossHairs_fAction(appkit::Object* sender);
  void ovalRatioAction(appkit::Object* sender);

 private:
  CirclePGCtrlr& controller() const;

  TvLmKdX5TextField* copyNum = nullptr;
  appkit::Stepper* copyNumStepper = nullptr;
  appkit::Button* keepAngle_f = nullptr;
  appkit::Matrix* origin = nullptr;
  TvLmKdX5TextField* hrzOffset = nullptr;
  appkit::Stepper* hrzOffsetStepper = nullptr;
  TvLmKdX5TextField* vrtOffset = nullptr;
  appkit::Stepper* vrtOffsetStepper = nullptr;
  appkit::Button* crossHairs_f = nullptr;
  TvLmKdX5TextField* ovalRatio = nullptr;
  appkit::Stepper* ovalRatioStepper = nullptr;
};

// The panel's nib, "CirclePGViewController_US".
void addCirclePGViewControllerNib(appkit::Bundle& bundle);
