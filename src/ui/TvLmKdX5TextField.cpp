/*
 * Turns the release of an arrow key into one step of the linked stepper's increment, then sends
 * the field's action.
 */
#include "TvLmKdX5TextField.h"

#include "appkit/NumberText.h"

void TvLmKdX5TextField::keyUp(const appkit::Event& event) {
  if (!stepper_ || !(event.modifierFlags & appkit::ModifierFlag::numericPad) ||
      event.charactersIgnoringModifiers.size() != 1)
    return;
  double inc = stepper_->increment();
  double v = doubleValue();
  switch (event.charactersIgnoringModifiers[0]) {
    case appkit::kUpArrowCharacter:
      v += inc;
      // Only the limit ahead is tested: with a maximum of 10 and an increment of 3, 9 goes up to
      // 10, while 20 goes down to 17.
      if (v > stepper_->maxValue()) v = stepper_->maxValue();
      break;
    case appkit::kDownArrowCharacter:
      v -= inc;
      if (v < stepper_->minValue()) v = stepper_->minValue();
      break;
    default:
      return;
  }
  setStringValue(appkit::numberText(v));
  sendAction(action(), dynamic_cast<appkit::Responder*>(delegate()));
}
