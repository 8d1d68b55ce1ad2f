/*
 * Changes the state by button type, then sends the action inside a click event, so the target
 * already reads the new state.
 */
#include "Button.h"

#include "Application.h"

namespace appkit {

bool Button::click() {
  if (!canBeOperated()) return false;
  switch (type_) {
    case Type::pushOnPushOff:
    case Type::toggle:
    case Type::checkbox:
      // A mixed state is not on, so a click turns it on.
      state_ = isOn() ? ControlState::off : ControlState::on;
      break;
    case Type::radio:
      state_ = ControlState::on;
      break;
    case Type::momentaryPush:
      break;
  }
  Application::ClickScope click;
  sendAction();
  return true;
}

}  // namespace appkit
