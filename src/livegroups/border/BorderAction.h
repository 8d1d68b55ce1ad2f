// The Border effect's recorded action, "KdX4_Border_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of its choices: 0 the title,
// 1..11 the labels, 12 and 13 the styles, 14..16 the automatic step styles,
// then an empty entry.
extern const char* const borderActStr[18];

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Bor(SPInterfaceMessage* message);
// While the host records, records the working record as a Border action.
[[nodiscard]] AIErr storeActionParams_Bor(SPPluginRef plugin);
// Plays a recorded Border action back on the selection.
[[nodiscard]] AIErr doAction_Bor(DoActionMessage* message);
