/*
 * Turns each requested value into one within the range, by wrapping for circular sliders, before
 * NumberControl stores it. A drag first snaps to the alternate increment, then takes that same
 * path, then sends the action.
 */
#include "Slider.h"

#include <cmath>

#include "Application.h"

namespace appkit {

void Slider::setDoubleValue(double value) {
  double min = minValue();
  double span = maxValue() - min;
  if (type_ == Type::circular && span > 0 && (value < min || value > maxValue())) {
    // fmod keeps the sign of its first argument, so a negative offset needs one more span. With a
    // range of 0 to 360, 370 gives 10 and -30 gives 330.
    double offset = std::fmod(value - min, span);
    value = min + (offset < 0 ? offset + span : offset);
  }
  NumberControl::setDoubleValue(value);
}

bool Slider::dragTo(double value) {
  if (!canBeOperated()) return false;
  if ((Application::shared().modifierFlags() & ModifierFlag::option) && altIncrement_ > 0)
    value = minValue() + std::round((value - minValue()) / altIncrement_) * altIncrement_;
  setDoubleValue(value);
  Application::ClickScope click;
  sendAction();
  return true;
}

}  // namespace appkit
