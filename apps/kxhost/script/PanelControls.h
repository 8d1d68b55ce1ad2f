// The controls a script reaches in a panel, by their identifiers: the names
// the panel's views give them (applyPG, shadow_f), which `panel TITLE
// controls` lists.
#pragma once
#include <string>
#include <vector>

#include "appkit/Control.h"

namespace kxscript {

// The controls under view that have an identifier, in the order of the view
// tree, each identifier once.
std::vector<appkit::Control*> identifiedControls(appkit::View& view);
// What a control is and the command that works it: "checkbox (check)",
// "field (enter)".
std::string controlKind(appkit::Control& control);
// The choices a command takes of the control, by title: a popup's items, a
// radio matrix's cells, a segmented control's labels; none for other kinds.
std::vector<std::string> controlChoices(appkit::Control& control);
// What the choices of the control are called: "items", "cells", "segments".
std::string choicesNoun(appkit::Control& control);
// "  shadow_f: checkbox (check)", then ", hidden" and ", disabled" when so,
// then the control's choices ("; items: Wave, Warp").
std::string controlLine(appkit::Control& control);

}  // namespace kxscript
