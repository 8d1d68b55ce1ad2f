/*
 * Builds the popup and paired fields for spacings, and carries their values from one style to the
 * other. On a style change the numbers are read from the fields being left, the controller
 * converts them in place, and the same array fills the fields that are then shown.
 */
#include "SpacingStyleItems.h"

#include <string>
#include <vector>

#include "PGPanelParts.h"
#include "TvLmKdX5TextField.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "core/cQVRUIUtils.h"
#include "livegroups/common/SpacingStyle.h"

void updateMoveItemsByStyle(std::span<const SpacingFieldPair> pairs, long style, const double* values) {
  const bool relative = style == kSpacingRelative;
  for (size_t k = 0; k < pairs.size(); ++k) {
    const SpacingFieldPair& p = pairs[k];
    p.relative->setHidden(!relative);
    p.relativeStepper->setHidden(!relative);
    p.absolute->setHidden(relative);
    p.absoluteStepper->setHidden(relative);
    // Null values change visibility alone and leave the texts as they are.
    if (!values) continue;
    if (relative)
      pgpanel::showNumber(values[k] * 100, p.relative, p.relativeStepper);
    else
      pgpanel::showLength(values[k], p.absolute, p.absoluteStepper);
  }
}

void moveStyleAction(std::span<const SpacingFieldPair> pairs, appkit::PopUpButton& popup, RealRange absolute,
                     const SpacingStyleSwitch& convert) {
  // The popup already shows the new style, so the loop below reads the fields of the opposite one.
  const long style = popup.indexOfSelectedItem();
  std::vector<double> values(pairs.size());
  for (size_t k = 0; k < pairs.size(); ++k) {
    if (style != kSpacingRelative) {
      // The field holds a percentage and the controller takes a fraction: 25 is passed as 0.25,
      // and the display multiplies it by 100 again.
      values[k] = pairs[k].relative->doubleValue() / 100;
      continue;
    }
    std::string shown;
    ignoreError(cQVRUIUtils::evaluateExpression(pairs[k].absolute->stringValue(), absolute.min, absolute.max,
                                    pgpanel::kLengthPrecision, shown, values[k]), DropReason::ignoredByDesign);
  }
  unsigned char changed = 0;
  // This must come before the fields are touched, since a refusal leaves them showing the old
  // style.
  if (AIErr err = convert(static_cast<short>(style), values.data(), &changed)) {
    // Of the two styles, the other one is the record's still.
    popup.selectItemAtIndex(style == kSpacingRelative ? kSpacingAbsolute : kSpacingRelative);
    reportSpacingSwitchError(err);
    return;
  }
  if (changed) updateMoveItemsByStyle(pairs, style, values.data());
}

void moveStyleAction(std::span<const SpacingFieldPair, 2> pairs, appkit::PopUpButton& popup, RealRange absolute,
                     const SpacingPairSwitch& convert) {
  // The explicit span of dynamic extent selects the general overload; passing pairs itself would
  // call this function again.
  moveStyleAction(std::span<const SpacingFieldPair>(pairs), popup, absolute,
                  [&convert](short newStyle, double* values, unsigned char* changed) {
                    AIRealPoint both = {AIReal(values[0]), AIReal(values[1])};
                    const AIErr err = convert(newStyle, &both, changed);
                    // The converted point goes back into the array, from which the general
                    // overload fills the new fields.
                    values[0] = both.h;
                    values[1] = both.v;
                    return err;
                  });
}

void addSpacingStylePopup(pgpanel::NibRows& rows, double y) {
  rows.label(y, "Space:");
  rows.popup(y, "moveStyle", {"Relative (%)", "Absolute"});
}

void addSpacingFields(pgpanel::NibRows& rows, double y, const std::string& stem) {
  for (const char* style : {"Relative", "Absolute"}) {
    const std::string outlet = stem + style;
    rows.field(y, outlet.c_str(), (outlet + "Action:").c_str());
  }
}
