// A linear or circular slider: a number between a minimum and a maximum. A
// circular slider's range goes round: a value past one end comes in from the
// other. With Option held a drag moves in steps of the alternate increment.
#pragma once
#include "Control.h"

namespace appkit {

class Slider : public Control {
 public:
  enum class Type { linear, circular };

  std::string stringValue() const override;
  void setStringValue(std::string value) override;
  double doubleValue() const override { return value_; }
  // Linear sliders rest at their ends; circular ones go round.
  void setDoubleValue(double value) override;

  Type sliderType() const { return type_; }
  void setSliderType(Type type) { type_ = type; }
  double minValue() const { return min_; }
  void setMinValue(double min);
  double maxValue() const { return max_; }
  void setMaxValue(double max);
  long numberOfTickMarks() const { return tickMarks_; }
  void setNumberOfTickMarks(long count) { tickMarks_ = count; }
  double altIncrementValue() const { return altIncrement_; }
  void setAltIncrementValue(double increment) { altIncrement_ = increment; }

  // A person drags the knob to value and lets go; the action follows.
  bool dragTo(double value);

 private:
  Type type_ = Type::linear;
  double value_ = 0;
  double min_ = 0;
  double max_ = 100;
  long tickMarks_ = 0;
  double altIncrement_ = 0;
};

}  // namespace appkit
