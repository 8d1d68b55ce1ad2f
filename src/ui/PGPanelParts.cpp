/*
 * Holds the helpers shared by the live-effect panels: reading a sender, showing a value in its
 * field, stepper and slider, and building nib rows. The commit templates in the header join the
 * first two, reading the sender, calling a setter and showing the value it left. NibRows works at
 * an earlier stage, creating the controls under the names the panels later connect to.
 */
#include "PGPanelParts.h"

#include "AIRealMath.h"
#include "KALDORIX5_PGViewController.h"
#include "KALDORIX5_QVRUIUtils.h"
#include "TvLmKdX5TextField.h"
#include "appkit/Button.h"
#include "appkit/Stepper.h"

namespace pgpanel {

using Utils = KALDORIX5_QVRUIUtils;
using appkit::makeRect;

void setOn(appkit::Button* button, bool on) {
  if (button) button->setState(on ? appkit::ControlState::on : appkit::ControlState::off);
}

// A null sender, or one that is not a button, counts as off.
bool isOn(appkit::Object* sender) {
  auto* button = dynamic_cast<appkit::Button*>(sender);
  return button && button->isOn();
}

appkit::Control* asControl(appkit::Object* sender) { return dynamic_cast<appkit::Control*>(sender); }

void setEnabled(appkit::Control* control, bool enabled) {
  if (control) control->setEnabled(enabled);
}

void enableItems(std::initializer_list<appkit::TextField*> labels, std::initializer_list<appkit::Control*> controls,
                 bool enabled) {
  for (appkit::TextField* label : labels) Utils::setEnabledLabel(label, enabled);
  for (appkit::Control* control : controls) setEnabled(control, enabled);
}

// The bounds are the widest the real type allows, so the stepper itself does not stop at a limit;
// the setter corrects the value and the commit shows it.
void validate(appkit::Stepper* stepper, double increment) {
  Utils::validateStepper(stepper, -kAIRealHuge, kAIRealHuge, increment);
}

void setUpSlider(appkit::Slider* slider, RealRange range) {
  if (!slider) return;
  // Continuous means the action is sent during the drag, so a setter called from it can run many
  // times in one gesture.
  slider->setContinuous(true);
  slider->setNumberOfTickMarks(0);
  slider->setMinValue(range.min);
  slider->setMaxValue(range.max);
  slider->setAltIncrementValue(5);
}

void showNumber(double value, appkit::TextField* field, appkit::Stepper* stepper) {
  Utils::storeNoUintsValue(value, kPrecision, field, stepper);
}

// The value stays in points for the caller and is converted for display: 72 points show as 1 when
// the ruler is in inches.
void showLength(double points, appkit::TextField* field, appkit::Stepper* stepper) {
  Utils::storeValueWithDocRulerUnits(points, kLengthPrecision, field, stepper);
}

void showCount(long count, appkit::TextField* field, appkit::Stepper* stepper) {
  Utils::storeLongValue(count, field, stepper);
}

void showText(const ai::UnicodeString& text, appkit::TextField* field, appkit::Stepper* stepper) {
  Utils::storeAIUnicodeString(text.as_UTF8(), field, stepper);
}

void showNumberAndSlider(double value, appkit::TextField* field, appkit::Stepper* stepper, appkit::Slider* slider) {
  showNumber(value, field, stepper);
  if (slider) slider->setDoubleValue(value);
}

void showAngle(double degrees, appkit::TextField* field, appkit::Stepper* stepper, appkit::Slider* slider) {
  showNumber(degrees, field, stepper);
  // Circular sliders are written and read through a matching pair of Utils calls, this one and the
  // one in circularValueOf. Setting the degrees directly would bypass that pairing.
  Utils::setCircularSlider(slider, degrees);
}

// The slider is passed along so that it can be told from the field and stepper: 41.6 from the
// slider becomes 42, while 41.6 typed in the field stays.
double valueWithSlider(appkit::Object* sender, appkit::Slider* slider) {
  return Utils::valueOfSender(asControl(sender), slider);
}

double circularValueOf(appkit::Slider* slider) { return Utils::getValueOfCircularSlider(slider); }

// A sender that is not a control reads as 0, and a commit would then pass that 0 to its setter.
double doubleValueOf(appkit::Object* sender) {
  appkit::Control* control = asControl(sender);
  return control ? control->doubleValue() : 0;
}

long integerValueOf(appkit::Object* sender) {
  appkit::Control* control = asControl(sender);
  return control ? control->integerValue() : 0;
}

ai::UnicodeString textOf(appkit::Object* sender) {
  appkit::Control* control = asControl(sender);
  // The string from stringValue() lives until the end of this full expression, long enough for the
  // constructor to read its characters.
  return ai::UnicodeString(control ? control->stringValue().c_str() : "");
}

// The top row starts 30 points below the upper edge: a height of 580 gives 550, and row 3 is at
// 550 - 78 = 472. The builder is kept by reference and has to outlive this object.
NibRows::NibRows(appkit::NibBuilder& nib, double width, double height)
    : nib_(nib), root_(nib.view(makeRect(0, 0, width, height))), top_(height - 30) {}

appkit::TextField& NibRows::label(double y, const char* text, const char* outlet) {
  auto& made = nib_.add<appkit::TextField>(root_, makeRect(10, y, 96, 20), outlet);
  made.setEditable(false);
  made.setBezeled(false);
  made.setStringValue(text);
  return made;
}

// The outlet "angle" also creates "angleStepper", and both send the same action. The stepper ends
// at x = 191, which leaves room from 196 for a slider or button.
void NibRows::field(double y, const char* outlet, const char* action) {
  auto& made = nib_.add<TvLmKdX5TextField>(root_, makeRect(110, y, 64, 22), outlet, action);
  // Leaving the field commits its text as well, so a typed value is not lost when the user moves
  // on without pressing Return.
  made.setSendsActionOnEndEditing(true);
  nib_.add<appkit::Stepper>(root_, makeRect(176, y, 15, 22), std::string(outlet) + "Stepper", action);
}

void NibRows::checkbox(double x, double y, const char* outlet, const char* title) {
  auto& made = nib_.add<appkit::Button>(root_, makeRect(x, y, 140, 18), outlet, std::string(outlet) + "Action:");
  made.setButtonType(appkit::Button::Type::checkbox);
  made.setTitle(title);
}

// The range is not set here; setUpSlider gives it once the outlet is connected.
void NibRows::slider(appkit::Rect frame, const char* outlet, const char* action, appkit::Slider::Type type) {
  nib_.add<appkit::Slider>(root_, frame, outlet, action).setSliderType(type);
}

void NibRows::addCommands() { addPGPanelCommands(nib_, root_); }

}  // namespace pgpanel
