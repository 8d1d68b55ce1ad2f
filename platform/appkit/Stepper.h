// A stepper: a number that a click on its arrows changes by the increment,
// stopping at the limits (or going round when it wraps).
#pragma once
#include "NumberControl.h"

namespace appkit {

class Stepper : public NumberControl {
 public:
  double increment() const { return increment_; }
  void setIncrement(double increment) { increment_ = increment; }
  bool autorepeat() const { return autorepeat_; }
  void setAutorepeat(bool autorepeat) { autorepeat_ = autorepeat; }
  bool valueWraps() const { return valueWraps_; }
  void setValueWraps(bool wraps) { valueWraps_ = wraps; }

  // A click on the upper or lower arrow: one increment, then the action.
  bool clickUp() { return step(+1); }
  bool clickDown() { return step(-1); }

 private:
  bool step(int direction);

  double increment_ = 1;
  bool autorepeat_ = true;
  bool valueWraps_ = false;
};

}  // namespace appkit
