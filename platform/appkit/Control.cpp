/*
 * Sends actions by name and derives the number accessors from the virtual text accessors, so a
 * control that overrides the text ones gets matching numbers.
 */
#include "Control.h"

#include "NumberText.h"

namespace appkit {

bool Control::sendAction(std::string_view action, Responder* to) {
  return to && !action.empty() && to->performAction(action, this);
}

double Control::doubleValue() const { return leadingDouble(stringValue()); }

void Control::setDoubleValue(double value) { setStringValue(numberText(value)); }

long Control::integerValue() const { return leadingInteger(stringValue()); }

void Control::setIntegerValue(long value) { setStringValue(std::to_string(value)); }

}  // namespace appkit
