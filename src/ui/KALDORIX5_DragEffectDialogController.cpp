/*
 * Lays out the controls the drag dialogs share and keeps each value's field, stepper and slider on
 * the same number. The add functions give controls outlet and action names that must match those
 * the controller template registers, or they stay unconnected. At load, linkEffectField and
 * setUpEffectSlider prepare them; after that a changed value goes through the effect controller's
 * setter and comes back through showEffectValue.
 */
#include "KALDORIX5_DragEffectDialogController.h"

#include <cstdio>

#include "appkit/Nib.h"

namespace {

using appkit::makeRect;

constexpr double kDragLeft = 12, kDragFieldLeft = 140, kDragRow = 26, kDragButtonSize = 24;
constexpr int kButtonsPerRow = 11;
// Across under this share of along makes an art flat.
constexpr double kFlatShare = 0.05;
constexpr double kFlatLimit = 4000 * 0.4, kLimit = 4000 * 0.2;

}  // namespace

void showEffectValue(double value, appkit::TextField* field, appkit::Stepper* stepper, appkit::Slider* slider) {
  KALDORIX5_QVRUIUtils::storeNoUintsValue(value, kEffectFieldPrecision, field, stepper);
  if (slider) slider->setDoubleValue(value);
}

void linkEffectField(appkit::TextField* field, appkit::Stepper* stepper, appkit::TextFieldDelegate* delegate,
                     double increment) {
  // Without a field the stepper is left alone too, with the limits it already has.
  if (!field) return;
  field->setDelegate(delegate);
  // Only a TvLmKdX5TextField can hold a stepper; another kind of field still gets the delegate,
  // but no link.
  if (auto* own = dynamic_cast<TvLmKdX5TextField*>(field)) own->setStepper(stepper);
  KALDORIX5_QVRUIUtils::validateStepper(stepper, -kStandardStepperLimit, kStandardStepperLimit, increment);
}

void setUpEffectSlider(appkit::Slider* slider, double min, double max, double altIncrement) {
  if (!slider) return;
  slider->setContinuous(true);
  slider->setNumberOfTickMarks(0);
  slider->setMinValue(min);
  slider->setMaxValue(max);
  slider->setAltIncrementValue(altIncrement);
}

// Orientation 0 measures along the width, other values along the height. Bounds 1000 wide and 40
// high give 1600 for orientation 0, as 40 is under 5 % of 1000; for orientation 1 along is 40 and
// across 1000, which gives 800. Bounds of zero size give 800.
double bendSliderLimit(const AIRealRect& bounds, int32_t orientation) {
  const double w = bounds.right - bounds.left, h = bounds.top - bounds.bottom;
  const double along = orientation == 0 ? w : h, across = orientation == 0 ? h : w;
  return along > across && across < kFlatShare * along ? kFlatLimit : kLimit;
}

void addDragEffectRows(appkit::NibBuilder& nib, appkit::View& content, const std::string& prefix, int buttonCount,
                       double& y) {
  for (int k = 0; k < buttonCount; ++k) {
    char name[16];
    // Names count from 01 but the template's tags count from 0, so button 01 chooses kind 0.
    std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), k + 1);
    const double x = kDragLeft + (k % kButtonsPerRow) * (kDragButtonSize + 2);
    const double row = y - (k / kButtonsPerRow) * (kDragButtonSize + 2);
    nib.add<appkit::Button>(content, makeRect(x, row, kDragButtonSize, kDragButtonSize), name, std::string(name) + "Action:")
        .setTitle(std::to_string(k + 1));
  }
  // The row count is rounded up: 15 buttons take (15 + 10) / 11 = 2 rows, so y drops by 2 * 26 + 4
  // = 56.
  y -= ((buttonCount + kButtonsPerRow - 1) / kButtonsPerRow) * (kDragButtonSize + 2) + 4;
  auto& orientation =
      nib.add<appkit::Matrix>(content, makeRect(kDragLeft, y, 200, 22), "orientation", "orientationAction:");
  // The selected column number is what gets stored as the orientation, so the order of these two
  // cells must not change.
  orientation.renewRows(1, 2);
  orientation.cellAtRow(0, 0).title = "Vertical";
  orientation.cellAtRow(0, 1).title = "Horizontal";
  y -= kDragRow;
  addEffectValueRow(nib, content, y, "Bend (%):", "bendRatio", true);
  y -= kDragRow;
  addEffectValueRow(nib, content, y, "Center (%):", "centerRatio", true);
  y -= kDragRow;
}

void addEffectValueRow(appkit::NibBuilder& nib, appkit::View& parent, double y, const char* label,
                       const std::string& outlet, bool withSlider) {
  const std::string action = outlet + "Action:";
  auto& text = nib.add<appkit::TextField>(parent, makeRect(kDragLeft, y, kDragFieldLeft - kDragLeft - 4, 22));
  text.setEditable(false);
  text.setBezeled(false);
  text.setStringValue(label);
  // Ending an edit sends the action, so typed text is stored when the focus leaves the field.
  nib.add<TvLmKdX5TextField>(parent, makeRect(kDragFieldLeft, y, 70, 22), outlet, action).setSendsActionOnEndEditing(true);
  nib.add<appkit::Stepper>(parent, makeRect(kDragFieldLeft + 73, y, 15, 22), outlet + "Stepper", action);
  if (withSlider) nib.add<appkit::Slider>(parent, makeRect(kDragFieldLeft + 95, y, 120, 22), outlet + "Slider", action);
}

void addEffectDialogFooter(appkit::NibBuilder& nib, appkit::View& content, double width, double height,
                           double controlsWidth) {
  // The place is fixed, above the popup at 44 and the buttons at 12, so the rows built before must
  // stay above 98.
  auto& preview = nib.add<appkit::Button>(content, makeRect(kDragLeft, 76, 100, 22), "preview_f", "preview_fAction:");
  preview.setButtonType(appkit::Button::Type::checkbox);
  preview.setTitle("Preview");
  addEffectDialogButtons(nib, content, width, height, controlsWidth);
}
