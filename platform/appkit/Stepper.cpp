#include "Stepper.h"

#include <algorithm>

#include "Application.h"
#include "NumberText.h"

namespace appkit {

std::string Stepper::stringValue() const { return numberText(value_); }

void Stepper::setStringValue(std::string value) { setDoubleValue(leadingDouble(value)); }

void Stepper::setDoubleValue(double value) { value_ = std::clamp(value, min_, std::max(min_, max_)); }

void Stepper::setMinValue(double min) {
  min_ = min;
  setDoubleValue(value_);
}

void Stepper::setMaxValue(double max) {
  max_ = max;
  setDoubleValue(value_);
}

bool Stepper::step(int direction) {
  if (!canBeOperated()) return false;
  double next = value_ + direction * increment_;
  if (next > max_) next = valueWraps_ ? min_ : max_;
  if (next < min_) next = valueWraps_ ? max_ : min_;
  value_ = next;
  Event click = Event::mouseDown({}, 1, Application::shared().modifierFlags());
  Application::EventScope scope(click);
  sendAction();
  return true;
}

}  // namespace appkit
