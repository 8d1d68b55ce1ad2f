// A text field. An editable field being edited holds the typed text apart
// from its value; editing ends, and the typed text becomes the value, when
// Return is pressed (the action is always sent), or when Tab moves on, a click
// moves the focus or the window's first responder is cleared (the action is
// sent when the field sends on end editing and something was typed), Tab
// moving on even when the action took the focus away. After Return the field
// stays in editing with the new value. Setting the value while the field is
// being edited abandons the edit: the typed text is gone and the field goes on
// editing the new value, as if just entered.
//
// While editing, the value getters read the typed text (as the platform
// validates an edit in progress). A non-editable field is a label.
#pragma once
#include <string>
#include <string_view>

#include "Color.h"
#include "Control.h"

namespace appkit {

class TextField;

class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  // Asked before the field carries out a key command of an edit:
  // "insertNewline:", "insertTab:", "insertBacktab:", "moveUp:", "moveDown:",
  // "moveLeft:", "moveRight:", "cancelOperation:". True when handled.
  virtual bool controlTextViewDoCommandBySelector(TextField& control, std::string_view command) = 0;
};

class TextField : public Control {
 public:
  std::string stringValue() const override { return editing_ ? editorText_ : Control::stringValue(); }
  void setStringValue(std::string value) override;

  bool isEditable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }
  bool isBezeled() const { return bezeled_; }
  void setBezeled(bool bezeled) { bezeled_ = bezeled; }
  Color textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; }
  bool sendsActionOnEndEditing() const { return sendsActionOnEndEditing_; }
  void setSendsActionOnEndEditing(bool sends) { sendsActionOnEndEditing_ = sends; }
  TextFieldDelegate* delegate() const { return delegate_; }
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  bool isEditing() const { return editing_; }
  bool abortEditing() override;

  // What a person does. click() puts the focus into the field (the window's
  // first responder); type() does that first when needed, then types: the
  // first text typed replaces the field's text, later text is added. False
  // when the field cannot be edited now.
  bool click();
  bool type(std::string_view text);

  bool acceptsFirstResponder() const override;
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  bool canBecomeKeyView() const override { return editable_ && isEnabled(); }
  void keyDown(const Event& event) override;

 private:
  enum class Ending { returnKey, other };
  void beginEditing();
  void endEditing(Ending ending);

  bool editable_ = true;
  bool bezeled_ = true;
  Color textColor_ = Color::controlText();
  bool sendsActionOnEndEditing_ = false;
  TextFieldDelegate* delegate_ = nullptr;
  bool editing_ = false;
  bool typed_ = false;
  bool replaceOnType_ = false;
  std::string editorText_;
};

}  // namespace appkit
