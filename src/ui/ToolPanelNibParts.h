// The parts the tool panels' nibs share, laid out in a view 240 points wide:
// a row of transform buttons, a labelled number row (label, field, stepper),
// the trace block and the help button.
#pragma once
#include <span>
#include <string>

#include "appkit/Nib.h"

inline constexpr double kToolPanelWidth = 240;

// The trace kinds of Warp, Lens, Craft and Broom, in their numbering.
inline constexpr const char* kTraceKindTitles[] = {"Free",           "Linear",          "Ease In",         "Ease Out",
                                                   "Linear, Return", "Ease In, Return", "Ease Out, Return"};

// Buttons prefix01, prefix02, ... with actions prefix01Action:, ..., titled
// by titles, columns to a row, the first row's top at top.
void addTransformButtons(appkit::NibBuilder& nib, appkit::View& root, const std::string& prefix,
                         std::span<const char* const> titles, int columns, double top);
// A label outletLabel (when labelOutlet is set), the field outlet and the
// stepper outletStepper, the field and the stepper sending action.
void addNumberRow(appkit::NibBuilder& nib, appkit::View& root, double y, const char* title, const std::string& outlet,
                  bool labelOutlet);
// The trace switch and kind popup at y, the distance and step rows below.
void addTraceBlock(appkit::NibBuilder& nib, appkit::View& root, double y, std::span<const char* const> kindTitles);
void addHelpButton(appkit::NibBuilder& nib, appkit::View& root);
