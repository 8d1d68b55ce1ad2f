// What the person does in one modal window, queued before the window runs:
// steps that type and click, the last of which ends the window (a button whose
// action stops the modal run). Steps find controls by identifier.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "Event.h"

namespace appkit {

class Window;

class ModalScript {
 public:
  using Step = std::function<void(Window&)>;

  // With a title, the script only answers a window of that title.
  explicit ModalScript(std::string expectedTitle = {}) : expectedTitle_(std::move(expectedTitle)) {}

  ModalScript& then(Step step);
  ModalScript& click(std::string identifier);
  ModalScript& type(std::string identifier, std::string text);
  ModalScript& press(Key key);

  const std::string& expectedTitle() const { return expectedTitle_; }
  bool done() const { return steps_.empty(); }
  // Takes the next step off the script.
  Step next();

 private:
  std::string expectedTitle_;
  std::deque<Step> steps_;
};

}  // namespace appkit
