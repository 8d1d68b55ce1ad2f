// The Shadow effect's recorded action, "KdX4_DropShadow_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, its four key labels, then an empty entry.
extern const char* const shadowActStr[6];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Sha(SPInterfaceMessage* message);
// While the host records, records the working record as a Shadow action.
[[nodiscard]] AIErr storeActionParams_Sha(SPPluginRef plugin);
// Plays a recorded Shadow action back on the selection; every key is needed.
[[nodiscard]] AIErr doAction_Sha(DoActionMessage* message);
