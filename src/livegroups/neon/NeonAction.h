// The Neon effect's recorded action, "KdX4_Neon_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of its step styles: 0 the
// title, 1..16 the labels, 17..19 the automatic step styles.
extern const char* const neonActStr[20];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Neo(SPInterfaceMessage* message);
// While the host records, records the working record as a Neon action.
[[nodiscard]] AIErr storeActionParams_Neo(SPPluginRef plugin);
// Plays a recorded Neon action back on the selection.
[[nodiscard]] AIErr doAction_Neo(DoActionMessage* message);
