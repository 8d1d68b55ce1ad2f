#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "Application.h"
#include "NumberText.h"

namespace appkit {

std::string Slider::stringValue() const { return numberText(value_); }

void Slider::setStringValue(std::string value) { setDoubleValue(leadingDouble(value)); }

void Slider::setDoubleValue(double value) {
  double span = max_ - min_;
  if (type_ == Type::circular && span > 0 && (value < min_ || value > max_)) {
    double offset = std::fmod(value - min_, span);
    value = min_ + (offset < 0 ? offset + span : offset);
  }
  value_ = std::clamp(value, min_, std::max(min_, max_));
}

void Slider::setMinValue(double min) {
  min_ = min;
  setDoubleValue(value_);
}

void Slider::setMaxValue(double max) {
  max_ = max;
  setDoubleValue(value_);
}

bool Slider::dragTo(double value) {
  if (!canBeOperated()) return false;
  uint64_t held = Application::shared().modifierFlags();
  if ((held & ModifierFlag::option) && altIncrement_ > 0)
    value = min_ + std::round((value - min_) / altIncrement_) * altIncrement_;
  setDoubleValue(value);
  Event release = Event::mouseDown({}, 1, held);
  Application::EventScope scope(release);
  sendAction();
  return true;
}

}  // namespace appkit
