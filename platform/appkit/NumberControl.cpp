/*
 * Keeps a number within its limits by passing each change of text, value or limit through
 * setDoubleValue.
 */
#include "NumberControl.h"

#include <algorithm>

#include "NumberText.h"

namespace appkit {

std::string NumberControl::stringValue() const { return numberText(value_); }

void NumberControl::setStringValue(std::string value) { setDoubleValue(leadingDouble(value)); }

// std::clamp needs low <= high. With a minimum of 200 and a maximum still at 100, both bounds
// become 200, and so does the value.
void NumberControl::setDoubleValue(double value) { value_ = std::clamp(value, min_, std::max(min_, max_)); }

void NumberControl::setMinValue(double min) {
  min_ = min;
  setDoubleValue(value_);
}

void NumberControl::setMaxValue(double max) {
  max_ = max;
  setDoubleValue(value_);
}

}  // namespace appkit
