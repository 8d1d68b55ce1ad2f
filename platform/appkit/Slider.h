// A linear or circular slider. A circular slider's range goes round: a value
// past one end comes in from the other. With Option held a drag moves in steps
// of the alternate increment.
#pragma once
#include "NumberControl.h"

namespace appkit {

class Slider : public NumberControl {
 public:
  enum class Type { linear, circular };

  // Linear sliders rest at their ends; circular ones go round.
  void setDoubleValue(double value) override;

  Type sliderType() const { return type_; }
  void setSliderType(Type type) { type_ = type; }
  long numberOfTickMarks() const { return tickMarks_; }
  void setNumberOfTickMarks(long count) { tickMarks_ = count; }
  double altIncrementValue() const { return altIncrement_; }
  void setAltIncrementValue(double increment) { altIncrement_ = increment; }

  // A person drags the knob to value and lets go; the action follows.
  bool dragTo(double value);

 private:
  Type type_ = Type::linear;
  long tickMarks_ = 0;
  double altIncrement_ = 0;
};

}  // namespace appkit
