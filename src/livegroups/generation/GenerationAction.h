// The Generation effect's recorded action, "KdX4_Generation_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of the stacking: 0 the title,
// 1..6 the labels, 7 "Above", 8 "Below".
extern const char* const generationActStr[9];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Gen(SPInterfaceMessage* message);
// While the host records, records the working record as a Generation action.
[[nodiscard]] AIErr storeActionParams_Gen(SPPluginRef plugin);
// Plays a recorded Generation action back on the selection.
[[nodiscard]] AIErr doAction_Gen(DoActionMessage* message);
