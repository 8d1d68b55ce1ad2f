/*
 * Queues steps and hands them out from the front, one per call. The typing, clicking and key steps
 * are closures added through then(), so a control is looked up when its step runs, not when it is
 * queued.
 */
#include "ModalScript.h"

#include <stdexcept>

#include "Button.h"
#include "TextField.h"
#include "Window.h"

namespace appkit {

ModalScript& ModalScript::then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ModalScript& ModalScript::click(std::string identifier) {
  // Captures a copy, because the step runs after this call's parameter is gone.
  return then([identifier](Window& window) {
    if (!window.find<Button>(identifier).click()) throw std::runtime_error("\"" + identifier + "\" cannot be clicked");
  });
}

ModalScript& ModalScript::type(std::string identifier, std::string text) {
  return then([identifier, text](Window& window) {
    if (!window.find<TextField>(identifier).type(text))
      throw std::runtime_error("\"" + identifier + "\" cannot be typed into");
  });
}

ModalScript& ModalScript::press(Key key) {
  return then([key](Window& window) { window.pressKey(key); });
}

ModalScript::Step ModalScript::next() {
  // The queue must not be empty, so done() has to be checked first.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

}  // namespace appkit
