// A control whose value is a number between a minimum and a maximum (the
// steppers and sliders). Its text is the number; setting a text sets the
// number from the text's leading number. Values are kept within the limits.
#pragma once
#include <string>

#include "Control.h"

namespace appkit {

class NumberControl : public Control {
 public:
  std::string stringValue() const override;
  void setStringValue(std::string value) override;
  double doubleValue() const override { return value_; }
  void setDoubleValue(double value) override;

  double minValue() const { return min_; }
  void setMinValue(double min);
  double maxValue() const { return max_; }
  void setMaxValue(double max);

 private:
  double value_ = 0;
  double min_ = 0;
  double max_ = 100;
};

}  // namespace appkit
