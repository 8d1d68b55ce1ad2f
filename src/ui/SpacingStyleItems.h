// The spacing fields the Tiling, Frame and Generation panels share: each
// spacing has a percent field and a length field in one place, shown by the
// style, and switching the style converts the shown values through the
// controller.
#pragma once
#include <span>
#include <string>

#include "AIErrors.h"
#include "AITypes.h"
#include "ErrorFunction.h"
#include "core/PanelRanges.h"

namespace appkit {
class PopUpButton;
class Stepper;
}  // namespace appkit
namespace pgpanel {
class NibRows;
}  // namespace pgpanel
class TvLmKdX5TextField;

struct SpacingFieldPair {
  TvLmKdX5TextField* relative;
  appkit::Stepper* relativeStepper;
  TvLmKdX5TextField* absolute;
  appkit::Stepper* absoluteStepper;
};

// The controller's switch: values (one per pair) come in the units of the
// style being left and go back converted.
using SpacingStyleSwitch = ErrorFunction<AIErr(short style, double* values, unsigned char* changed)>;

// Shows the fields of style and hides the others; with values (fractions
// for relative, points for absolute), fills the shown ones.
void updateMoveItemsByStyle(std::span<const SpacingFieldPair> pairs, long style, const double* values);

// The style popup's action, editing ended: reads the values of the fields
// being left (percent / 100, or lengths held to absolute), switches to the
// style the popup shows through the controller and, when the style changed,
// shows the new fields filled with the converted values. A switch the
// controller refuses leaves the record as it was: the popup shows its style
// again, the fields stay, and an alert says why.
void moveStyleAction(std::span<const SpacingFieldPair> pairs, appkit::PopUpButton& popup, RealRange absolute,
                     const SpacingStyleSwitch& convert);
// The same for the two spacings of Tiling and Frame, whose controllers take
// them as one point (h the first, v the second).
using SpacingPairSwitch = ErrorFunction<AIErr(short style, AIRealPoint* values, unsigned char* changed)>;
void moveStyleAction(std::span<const SpacingFieldPair, 2> pairs, appkit::PopUpButton& popup, RealRange absolute,
                     const SpacingPairSwitch& convert);

// The nib's style popup "moveStyle" (Relative, Absolute) on row y.
void addSpacingStylePopup(pgpanel::NibRows& rows, double y);
// The fields of one spacing on row y: <stem>Relative and <stem>Absolute in
// one place, each with its stepper and its <outlet>Action:.
void addSpacingFields(pgpanel::NibRows& rows, double y, const std::string& stem);
