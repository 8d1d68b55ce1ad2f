/*
 * Moves the value by one signed increment, settles it at or across a limit, then sends the action.
 */
#include "Stepper.h"

#include "Application.h"

namespace appkit {

bool Stepper::step(int direction) {
  if (!canBeOperated()) return false;
  double next = doubleValue() + direction * increment_;
  // A wrapping step lands on the opposite limit and drops the excess: with limits 0 and 10, 9.5
  // plus 1 gives 0.
  if (next > maxValue()) next = valueWraps_ ? minValue() : maxValue();
  if (next < minValue()) next = valueWraps_ ? maxValue() : minValue();
  setDoubleValue(next);
  Application::ClickScope click;
  sendAction();
  return true;
}

}  // namespace appkit
