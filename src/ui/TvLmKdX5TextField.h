// A numeric field that can be linked to a stepper: the Up and Down arrow keys
// then step its value by the stepper's increment up to the stepper's maximum
// (or down to its minimum) and commit it, as a click on the stepper would.
#pragma once
#include "appkit/Stepper.h"
#include "appkit/TextField.h"

class TvLmKdX5TextField : public appkit::TextField {
 public:
  // Unlinks the stepper; the panel links one afterwards.
  void awakeFromNib() override { stepper_ = nullptr; }
  // Once per key release: the stepped text, then the field's action sent to
  // its delegate (not its target).
  void keyUp(const appkit::Event& event) override;

  appkit::Stepper* stepper() const { return stepper_; }
  void setStepper(appkit::Stepper* stepper) { stepper_ = stepper; }

 private:
  appkit::Stepper* stepper_ = nullptr;
};
