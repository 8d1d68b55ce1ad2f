// The Frame effect's recorded action, "KdX4_Frame_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of the cycling: 0 the title,
// 1..8 the labels, 9 "Clockwise", 10 "Counterclockwise".
extern const char* const frameActStr[11];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Fra(SPInterfaceMessage* message);
// While the host records, records the working record as a Frame action.
[[nodiscard]] AIErr storeActionParams_Fra(SPPluginRef plugin);
// Plays a recorded Frame action back on the selection.
[[nodiscard]] AIErr doAction_Fra(DoActionMessage* message);
