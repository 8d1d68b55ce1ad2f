/*
 * Common part of the panels that offer a set of transform buttons and a trace block. The
 * constructor binds a numbered run of buttons to one action, and awakeFromNib gives them the tags
 * by which that action tells them apart. User changes go to the ToolPanelSetters object when there
 * is one, while showTrace and its parts bring stored values into the controls. The trace rows are
 * then rearranged from the state of the controls themselves.
 */
#include "KALDORIX5_DistortionToolViewController.h"

#include <cstdio>

#include "KALDORIX5_QVRUIUtils.h"

namespace {

// Pop-up position of the kind that uses the Leave row; other positions use the Steps row.
constexpr int16_t kFreeTrace = 0;
constexpr int16_t kDistortionLengthPrecision = 4;

std::string numbered(const std::string& prefix, int position) {
  // Pads to two digits, so position 3 gives 03. Twelve bytes hold a sign, the ten digits of a
  // 32-bit int and the terminator.
  char number[12];
  std::snprintf(number, sizeof number, "%02d", position);
  return prefix + number;
}

}  // namespace

KALDORIX5_DistortionToolViewController::KALDORIX5_DistortionToolViewController(std::string nibName,
                                                                               const appkit::Bundle* bundle,
                                                                               const std::string& buttonPrefix,
                                                                               int buttonCount)
    : KALDORIX5_ToolViewController(std::move(nibName), bundle), buttonOutlets_(static_cast<size_t>(buttonCount)) {
  for (int i = 0; i < buttonCount; ++i) {
    const std::string name = numbered(buttonPrefix, i + 1);
    // Binds the vector's own element, so buttonOutlets_ gets its full size beforehand and must not
    // be resized later, which could move the elements. Names count from 1 and elements from 0.
    addOutlet(name, buttonOutlets_[static_cast<size_t>(i)]);
    addAction(name + "Action:", &KALDORIX5_DistortionToolViewController::transBtnAction);
  }
  addOutlet("trace_f", trace_f);
  addOutlet("traceKind", traceKind);
  addOutlet("traceLeaveLabel", traceLeaveLabel);
  addOutlet("traceLeave", traceLeave);
  addOutlet("traceLeaveStepper", traceLeaveStepper);
  addOutlet("traceStepLabel", traceStepLabel);
  addOutlet("traceStep", traceStep);
  addOutlet("traceStepStepper", traceStepStepper);
  addAction("trace_fAction:", &KALDORIX5_DistortionToolViewController::trace_fAction);
  addAction("traceKindAction:", &KALDORIX5_DistortionToolViewController::traceKindAction);
  addAction("traceLeaveAction:", &KALDORIX5_DistortionToolViewController::traceLeaveAction);
  addAction("traceStepAction:", &KALDORIX5_DistortionToolViewController::traceStepAction);
}

void KALDORIX5_DistortionToolViewController::awakeFromNib() {
  KALDORIX5_ToolViewController::awakeFromNib();
  setUpField(traceLeave, traceLeaveStepper);
  setUpField(traceStep, traceStepStepper);
  // Starts afresh so that a second call does not list the buttons twice.
  transButton_.clear();
  for (appkit::Button* button : buttonOutlets_) {
    if (!button) continue;
    // The tag is the place among the buttons present, not the number in the name: with the second
    // of three absent, the third gets tag 1. This tag is what set_transform receives.
    button->setTag(static_cast<long>(transButton_.size()));
    button->setButtonType(appkit::Button::Type::pushOnPushOff);
    transButton_.push_back(button);
  }
}

void KALDORIX5_DistortionToolViewController::setUpField(appkit::TextField* field, appkit::Stepper* stepper) {
  if (field) field->setDelegate(this);
  KALDORIX5_QVRUIUtils::validateStepper(stepper, -kStandardStepperLimit, kStandardStepperLimit, 1);
}

// Makes the push-on push-off buttons act as a single choice. Setting every state also turns the
// current button on again after a click has switched it off; a kind that matches no tag leaves
// them all off.
void KALDORIX5_DistortionToolViewController::switchStateTransBtn(long kind) {
  for (appkit::Button* button : transButton_)
    button->setState(button->tag() == kind ? appkit::ControlState::on : appkit::ControlState::off);
}

void KALDORIX5_DistortionToolViewController::updateTraceItems() {
  showTraceRows(traceKind->indexOfSelectedItem() == kFreeTrace, traceIsOn());
}

// Shows one of the two trace rows and hides the other. The visible row is enabled by the trace
// switch, whereas kindEnabled affects just the pop-up. The hidden row keeps its old enabled state
// until a later call shows it.
void KALDORIX5_DistortionToolViewController::showTraceRows(bool free, bool kindEnabled) {
  const bool on = traceIsOn();
  for (appkit::View* view : {static_cast<appkit::View*>(traceStepLabel), static_cast<appkit::View*>(traceStep),
                             static_cast<appkit::View*>(traceStepStepper)})
    view->setHidden(free);
  for (appkit::View* view : {static_cast<appkit::View*>(traceLeaveLabel), static_cast<appkit::View*>(traceLeave),
                             static_cast<appkit::View*>(traceLeaveStepper)})
    view->setHidden(!free);
  traceKind->setEnabled(kindEnabled);
  appkit::TextField* label = free ? traceLeaveLabel : traceStepLabel;
  appkit::TextField* field = free ? traceLeave : traceStep;
  appkit::Stepper* stepper = free ? traceLeaveStepper : traceStepStepper;
  KALDORIX5_QVRUIUtils::setEnabledLabel(label, on);
  field->setEnabled(on);
  stepper->setEnabled(on);
}

bool KALDORIX5_DistortionToolViewController::traceIsOn() const { return trace_f->isOn(); }

void KALDORIX5_DistortionToolViewController::showTrace(uint8_t on, int16_t kind, double leave, double steps) {
  showTraceKind(kind);
  showTraceSwitch(on);
  showTraceLeave(leave);
  showTraceSteps(steps);
  // Comes last because it reads the kind and the switch back from the controls set above.
  updateTraceItems();
}

void KALDORIX5_DistortionToolViewController::showTraceSwitch(uint8_t on) {
  trace_f->setState(on ? appkit::ControlState::on : appkit::ControlState::off);
}

void KALDORIX5_DistortionToolViewController::showTraceKind(int16_t kind) { traceKind->selectItemAtIndex(kind); }

void KALDORIX5_DistortionToolViewController::showTraceLeave(double leave) {
  KALDORIX5_QVRUIUtils::storeValueWithDocRulerUnits(leave, kDistortionLengthPrecision, traceLeave, traceLeaveStepper);
}

void KALDORIX5_DistortionToolViewController::showTraceSteps(double steps) {
  // The cast drops the fraction, so 7.9 is shown as 7.
  KALDORIX5_QVRUIUtils::storeLongValue(static_cast<int64_t>(steps), traceStep, traceStepStepper);
}

void KALDORIX5_DistortionToolViewController::transBtnAction(appkit::Control* sender) {
  killFocus();
  const long kind = sender->tag();
  // The buttons are updated even when there are no setters, so the panel still shows the choice.
  // transBtnActionTail runs after the transform has been handed over.
  switchStateTransBtn(kind);
  if (ToolPanelSetters* s = setters()) s->set_transform(static_cast<short>(kind));
  transBtnActionTail(kind);
}

void KALDORIX5_DistortionToolViewController::trace_fAction(appkit::Control*) {
  killFocus();
  if (ToolPanelSetters* s = setters()) s->set_trace_f(trace_f->isOn() ? 1 : 0);
  updateTraceItems();
}

void KALDORIX5_DistortionToolViewController::traceKindAction(appkit::Control*) {
  killFocus();
  if (ToolPanelSetters* s = setters()) s->set_traceKind(static_cast<short>(traceKind->indexOfSelectedItem()));
  // The new kind may need the other row, so the rows are chosen again after each change.
  updateTraceItems();
}

void KALDORIX5_DistortionToolViewController::traceLeaveAction(appkit::Control* sender) {
  killFocus();
  ToolPanelSetters* s = setters();
  if (!s) return;
  std::string shown;
  // The setter gets the text as typed and the precision, and fills shown with the text that goes
  // back into the field and stepper.
  s->set_traceLeave(sender->stringValue(), kDistortionLengthPrecision, shown);
  KALDORIX5_QVRUIUtils::storeAIUnicodeString(shown, traceLeave, traceLeaveStepper);
}

void KALDORIX5_DistortionToolViewController::traceStepAction(appkit::Control* sender) {
  killFocus();
  ToolPanelSetters* s = setters();
  if (!s) return;
  long steps = sender->integerValue();
  s->set_traceStep(steps);
  // Displays steps as it stands after the setter call, which keeps field and stepper equal
  // whichever of them sent the action.
  KALDORIX5_QVRUIUtils::storeLongValue(steps, traceStep, traceStepStepper);
}
