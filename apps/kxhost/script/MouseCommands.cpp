/*
 * Turns script words into mouse events for the selected tool and into ticks of the host's clock.
 * The words are parsed and checked in full before the first event goes out, so a misspelt command
 * sends nothing. Event results pass through one collector, which keeps the first plug-in error and
 * throws it after the last event.
 */
#include "MouseCommands.h"

#include <cmath>

#include "AITool.h"
#include "ScriptError.h"
#include "Tokens.h"

namespace kxscript {
namespace {

// Discard is kept apart from the held keys because it is added at mouse up alone.
struct Keys {
  int32_t held = 0;
  bool discard = false;
  int steps = 1;
};

// The words from first on: key names, and "steps N" where steps are allowed.
Keys keysOf(const Words& w, size_t first, bool stepsAllowed, const char* usage) {
  Keys keys;
  // The number after "steps" is consumed together with it. A "steps" without a number, or where
  // steps are not allowed, ends up as an unknown word.
  for (size_t i = first; i < w.size(); ++i) {
    if (w[i] == "shift")
      keys.held |= kToolModifierShift;
    else if (w[i] == "option")
      keys.held |= kToolModifierOption;
    else if (w[i] == "command")
      keys.held |= kToolModifierCommand;
    else if (w[i] == "discard")
      keys.discard = true;
    else if (w[i] == "steps" && stepsAllowed && i + 1 < w.size())
      keys.steps = wholeNumber(w[++i], "steps", 1, 10000);
    else
      throw ScriptError("unknown word '" + w[i] + "' (usage: " + usage + ")");
  }
  return keys;
}

// Reads two words from first on; the caller has checked that they are there.
AIRealPoint pointAt(const Words& w, size_t first) {
  return {toReal(w[first], "a coordinate"), toReal(w[first + 1], "a coordinate")};
}

// The host refuses mouse events without a selected tool. An error the plug-in
// answers fails the line, named with its event; a drag still sends every event,
// as the person's hand goes on, and names the first error.
class Answers {
 public:
  void take(AIErr err, const std::string& event) {
    // Thrown at once, unlike other errors, since without a tool the remaining events have nowhere
    // to go.
    if (err == kBadParameterErr) throw ScriptError("no tool is selected for " + event);
    // Later errors are dropped, so the message names the event where the trouble began.
    if (err && first_.empty()) first_ = event + ": the plug-in answered " + kxhost::codeText(err);
  }
  void fail() const {
    if (!first_.empty()) throw ScriptError(first_);
  }

 private:
  std::string first_;
};

}  // namespace

void dragWithTool(kxhost::Host& host, const Words& w) {
  const char* usage = "drag X0 Y0 X1 Y1 [steps N] [shift] [option] [command] [discard]";
  if (w.size() < 5) throw ScriptError(std::string("usage: ") + usage);
  const AIRealPoint from = pointAt(w, 1), to = pointAt(w, 3);
  const Keys keys = keysOf(w, 5, true, usage);
  // The steps go along the difference, in the build's reals.
  finiteOrRefuse(std::isfinite(to.h - from.h) && std::isfinite(to.v - from.v), "the drag's span");
  Answers answers;
  answers.take(host.mouseDown(from, keys.held), "mouse down");
  for (int k = 1; k <= keys.steps; ++k) {
    // Four steps give 0.25, 0.5, 0.75 and 1. Counting from 1 leaves out the start, where the
    // button went down, and the last drag lands at the end point.
    const double t = double(k) / keys.steps;
    const AIRealPoint at = {static_cast<AIReal>(from.h + (to.h - from.h) * t),
                            static_cast<AIReal>(from.v + (to.v - from.v) * t)};
    answers.take(host.mouseDrag(at, keys.held), "mouse drag");
  }
  // Sent even when an earlier event answered an error, so the button does not stay down.
  answers.take(host.mouseUp(to, keys.held | (keys.discard ? kToolModifierDiscard : 0)), "mouse up");
  answers.fail();
}

void mouseEvent(kxhost::Host& host, const Words& w) {
  const char* usage = "mouse down|drag|up X Y [shift] [option] [command] [discard]";
  if (w.size() < 4) throw ScriptError(std::string("usage: ") + usage);
  const AIRealPoint at = pointAt(w, 2);
  const Keys keys = keysOf(w, 4, false, usage);
  // Refused before anything is sent to the host.
  if (keys.discard && w[1] != "up") throw ScriptError("discard is for mouse up only");
  const std::string event = "mouse " + w[1];
  Answers answers;
  if (w[1] == "down")
    answers.take(host.mouseDown(at, keys.held), event);
  else if (w[1] == "drag")
    answers.take(host.mouseDrag(at, keys.held), event);
  else if (w[1] == "up")
    answers.take(host.mouseUp(at, keys.held | (keys.discard ? kToolModifierDiscard : 0)), event);
  else
    throw ScriptError(std::string("usage: ") + usage);
  answers.fail();
}

void waitTicks(kxhost::Host& host, const Words& w) {
  if (w.size() != 2) throw ScriptError("usage: wait TICKS");
  // The limit of 1000000 ticks is about 4.6 hours at 60 ticks a second.
  host.advanceClock(static_cast<uint32_t>(wholeNumber(w[1], "ticks", 0, 1000000)));
}

}  // namespace kxscript
