// The Cutout effect's recorded action, "KdX4_Cutout_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, its four key labels, then an empty entry.
extern const char* const cutoutActStr[6];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Cut(SPInterfaceMessage* message);
// While the host records, records the working record as a Cutout action.
[[nodiscard]] AIErr storeActionParams_Cut(SPPluginRef plugin);
// Plays a recorded Cutout action back on the selection; every key is needed.
[[nodiscard]] AIErr doAction_Cut(DoActionMessage* message);
