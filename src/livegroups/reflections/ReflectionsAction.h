// The Reflections effect's recorded action, "KdX4_Reflections_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of its choices: 0 the title,
// 1..4 the labels, 5..8 the reflectors.
extern const char* const reflectionsActStr[9];
// Where the reflector names begin, in the order of the axis style.
inline constexpr int kReflectorNames = 5;

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Ref(SPInterfaceMessage* message);
// While the host records, records the working record as a Reflections action.
[[nodiscard]] AIErr storeActionParams_Ref(SPPluginRef plugin);
// Plays a recorded Reflections action back on the selection.
[[nodiscard]] AIErr doAction_Ref(DoActionMessage* message);
