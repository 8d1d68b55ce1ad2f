// The Emboss effect's recorded action, "KdX4_Emboss_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, its six key labels, then the names of the styles.
extern const char* const embossActStr[10];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Emb(SPInterfaceMessage* message);
// While the host records, records the working record as an Emboss action.
[[nodiscard]] AIErr storeActionParams_Emb(SPPluginRef plugin);
// Plays a recorded Emboss action back on the selection; every key is needed.
[[nodiscard]] AIErr doAction_Emb(DoActionMessage* message);
