/*
 * Tells a script what controls lie under a view and how to work them. A walk of the view tree
 * collects the controls that have an identifier, and casts to the concrete control classes then
 * give each one's kind, its command and its choices. controlLine joins these into one line of
 * text. Nothing is kept between calls, so the answers follow the views' current state.
 */
#include "PanelControls.h"

#include <set>

#include "NameChoices.h"

#include "appkit/Button.h"
#include "appkit/ImageView.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "appkit/TableView.h"
#include "appkit/TextField.h"

namespace kxscript {
namespace {

// Goes depth first, a view before its subviews. When two controls share an identifier, the first
// one met is kept. A view that is not a control never enters its identifier in seen, so it cannot
// shadow a control of the same name.
void gather(appkit::View& view, std::set<std::string>& seen, std::vector<appkit::Control*>& controls) {
  if (auto* control = dynamic_cast<appkit::Control*>(&view);
      control && !view.identifier().empty() && seen.insert(view.identifier()).second)
    controls.push_back(control);
  // Runs for controls too, so identified controls nested inside another control are found.
  for (const auto& sub : view.subviews()) gather(*sub, seen, controls);
}

std::string buttonKind(const appkit::Button& button) {
  switch (button.buttonType()) {
    case appkit::Button::Type::momentaryPush: return "button (press)";
    case appkit::Button::Type::checkbox: return "checkbox (check)";
    case appkit::Button::Type::radio: return "radio button (press)";
    case appkit::Button::Type::pushOnPushOff:
    case appkit::Button::Type::toggle: break;
  }
  // Both push-on-push-off and toggle buttons hold a state, so they leave the switch for this
  // shared answer.
  return "on/off button (check)";
}

}  // namespace

std::vector<appkit::Control*> identifiedControls(appkit::View& view) {
  std::set<std::string> seen;
  std::vector<appkit::Control*> controls;
  gather(view, seen, controls);
  return controls;
}

std::string controlKind(appkit::Control& control) {
  if (auto* button = dynamic_cast<appkit::Button*>(&control)) return buttonKind(*button);
  if (auto* field = dynamic_cast<appkit::TextField*>(&control))
    return field->isEditable() ? "field (enter)" : "label (control)";
  if (dynamic_cast<appkit::PopUpButton*>(&control)) return "popup (popup)";
  if (dynamic_cast<appkit::Matrix*>(&control)) return "radio matrix (radio)";
  if (dynamic_cast<appkit::SegmentedControl*>(&control)) return "segmented control (segment)";
  if (dynamic_cast<appkit::Slider*>(&control)) return "slider (slide)";
  if (dynamic_cast<appkit::Stepper*>(&control)) return "stepper (stepper)";
  if (dynamic_cast<appkit::ImageView*>(&control)) return "swatch (control)";
  if (dynamic_cast<appkit::TableView*>(&control)) return "table (control)";
  return "control (control)";
}

std::vector<std::string> controlChoices(appkit::Control& control) {
  std::vector<std::string> choices;
  if (auto* popup = dynamic_cast<appkit::PopUpButton*>(&control)) {
    // Separators are skipped, so a position in choices can differ from the popup's item index.
    for (long k = 0; k < popup->numberOfItems(); ++k)
      if (!popup->itemAtIndex(k)->isSeparatorItem()) choices.push_back(popup->itemAtIndex(k)->title());
  } else if (auto* matrix = dynamic_cast<appkit::Matrix*>(&control)) {
    // Cells go row by row: with 2 rows of 3, the cell at row 1, column 0 is the fourth choice.
    for (long r = 0; r < matrix->numberOfRows(); ++r)
      for (long c = 0; c < matrix->numberOfColumns(); ++c) choices.push_back(matrix->cellAtRow(r, c).title);
  } else if (auto* segments = dynamic_cast<appkit::SegmentedControl*>(&control)) {
    for (long k = 0; k < segments->segmentCount(); ++k) choices.push_back(segments->label(k));
  }
  return choices;
}

std::string choicesNoun(appkit::Control& control) {
  if (dynamic_cast<appkit::Matrix*>(&control)) return "cells";
  if (dynamic_cast<appkit::SegmentedControl*>(&control)) return "segments";
  return "items";
}

std::string controlLine(appkit::Control& control) {
  const std::vector<std::string> choices = controlChoices(control);
  // A control counts as hidden when a view above it is hidden, even if it is not hidden itself.
  return "  " + control.identifier() + ": " + controlKind(control) +
         (control.isHiddenOrHasHiddenAncestor() ? ", hidden" : "") + (control.isEnabled() ? "" : ", disabled") +
         (choices.empty() ? "" : "; " + choicesNoun(control) + ": " + kxhost::scriptNames(choices));
}

}  // namespace kxscript
