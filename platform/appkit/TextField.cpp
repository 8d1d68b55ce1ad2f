/*
 * Runs an edit as a small state machine: becoming first responder copies the value into
 * editorText_, typing changes only that copy, and endEditing commits it while abortEditing throws
 * it away. Keys are turned into command names, offered to the delegate first, and only Return and
 * the two Tab commands have an effect here. Since endEditing does nothing outside an edit, a Tab
 * that commits and then moves the focus does not commit or send the action twice.
 */
#include "TextField.h"

#include "Window.h"

namespace appkit {

namespace {

std::string_view commandFor(char32_t c) {
  switch (c) {
    case U'\r':
    case 0x03:
      return "insertNewline:";
    case U'\t':
      return "insertTab:";
    case 0x19:
      return "insertBacktab:";
    case kUpArrowCharacter:
      return "moveUp:";
    case kDownArrowCharacter:
      return "moveDown:";
    case kLeftArrowCharacter:
      return "moveLeft:";
    case kRightArrowCharacter:
      return "moveRight:";
    case 0x1B:
      return "cancelOperation:";
    default:
      return {};
  }
}

}  // namespace

void TextField::setStringValue(std::string value) {
  Control::setStringValue(std::move(value));
  // Restarts the edit from the new value; otherwise the old typed text would overwrite it on
  // commit.
  if (editing_) beginEditing();
}

bool TextField::abortEditing() {
  if (!editing_) return false;
  editing_ = false;
  typed_ = false;
  editorText_.clear();
  return true;
}

bool TextField::acceptsFirstResponder() const { return editable_ && canBeOperated(); }

bool TextField::becomeFirstResponder() {
  beginEditing();
  return true;
}

bool TextField::resignFirstResponder() {
  endEditing(Ending::other);
  return true;
}

void TextField::beginEditing() {
  editing_ = true;
  typed_ = false;
  // With "abc" in the field, typing "x" gives "x", and typing "y" next gives "xy".
  replaceOnType_ = true;
  editorText_ = Control::stringValue();
}

void TextField::endEditing(Ending ending) {
  if (!editing_) return;
  // Saved because the flags are reset before the action is sent. The receiver thus finds the edit
  // over and reads the committed value.
  bool typed = typed_;
  editing_ = false;
  typed_ = false;
  Control::setStringValue(std::move(editorText_));
  editorText_.clear();
  if (ending == Ending::returnKey || (typed && sendsActionOnEndEditing_)) sendAction();
}

bool TextField::click() {
  Window* w = window();
  // A field that already has the focus is not made first responder again, which leaves an edit in
  // progress alone.
  return w && (w->firstResponder() == this || w->makeFirstResponder(this));
}

bool TextField::type(std::string_view text) {
  if (!editing_ && !click()) return false;
  // Having the focus is not enough: after abortEditing the field can still be first responder
  // without an edit.
  if (!editing_) return false;
  if (replaceOnType_) editorText_.clear();
  replaceOnType_ = false;
  editorText_ += text;
  typed_ = true;
  return true;
}

void TextField::keyDown(const Event& event) {
  if (!editing_ || event.characters.size() != 1) return;
  std::string_view command = commandFor(event.characters[0]);
  if (command.empty()) return;
  if (delegate_ && delegate_->controlTextViewDoCommandBySelector(*this, command)) return;
  // Fetched before endEditing, whose action may take the field out of its window.
  Window* w = window();
  if (command == "insertNewline:") {
    endEditing(Ending::returnKey);
    // The action may have moved the focus or disabled the field, so both are checked before
    // editing resumes.
    if (w && w->firstResponder() == this && acceptsFirstResponder()) beginEditing();
  } else if (command == "insertTab:" || command == "insertBacktab:") {
    endEditing(Ending::other);
    if (!w || window() != w) return;
    bool moved = command == "insertTab:" ? w->selectKeyViewFollowingView(*this) : w->selectKeyViewPrecedingView(*this);
    // With no other view to go to, the field keeps the focus and starts a new edit.
    if (!moved && w->firstResponder() == this) beginEditing();
  }
}

}  // namespace appkit
