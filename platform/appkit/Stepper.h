// A stepper: a number between a minimum and a maximum that a click on its
// arrows changes by the increment. Its text is its number; setting a text sets
// the number from the text's leading number. Values are kept within the limits.
#pragma once
#include "Control.h"

namespace appkit {

class Stepper : public Control {
 public:
  std::string stringValue() const override;
  void setStringValue(std::string value) override;
  double doubleValue() const override { return value_; }
  void setDoubleValue(double value) override;

  double minValue() const { return min_; }
  void setMinValue(double min);
  double maxValue() const { return max_; }
  void setMaxValue(double max);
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

  double value_ = 0;
  double min_ = 0;
  double max_ = 100;
  double increment_ = 1;
  bool autorepeat_ = true;
  bool valueWraps_ = false;
};

}  // namespace appkit
