// A view a person operates: enabled or not, with a target and an action that
// it sends by name, and a value readable as text or as a number. The value is
// kept as text unless a control keeps a number.
#pragma once
#include <string>
#include <string_view>

#include "View.h"

namespace appkit {

enum class ControlState { off = 0, on = 1, mixed = -1 };

class Control : public View {
 public:
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  Responder* target() const { return target_; }
  void setTarget(Responder* target) { target_ = target; }
  const std::string& action() const { return action_; }
  void setAction(std::string action) { action_ = std::move(action); }
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous) { continuous_ = continuous; }

  // Sends the action to the target with this control as the sender; false when
  // either is missing or the target has no such action.
  bool sendAction() { return sendAction(action_, target_); }
  bool sendAction(std::string_view action, Responder* to);

  virtual std::string stringValue() const { return value_; }
  virtual void setStringValue(std::string value) { value_ = std::move(value); }
  virtual double doubleValue() const;
  virtual void setDoubleValue(double value);
  virtual long integerValue() const;
  virtual void setIntegerValue(long value);

 protected:
  // Whether a person can operate the control now: enabled and shown.
  bool canBeOperated() const { return enabled_ && !isHiddenOrHasHiddenAncestor(); }

 private:
  bool enabled_ = true;
  Responder* target_ = nullptr;
  std::string action_;
  bool continuous_ = false;
  std::string value_;
};

}  // namespace appkit
