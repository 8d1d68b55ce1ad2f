// The Galaxy effect's recorded action, "KdX4_Galaxy_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of its choices: 0 the title,
// 1..16 the labels, 17 and 18 the stackings.
extern const char* const galaxyActStr[19];
inline constexpr int kGalaxyStackingNames = 17;

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Gal(SPInterfaceMessage* message);
// While the host records, records the working record as a Galaxy action.
[[nodiscard]] AIErr storeActionParams_Gal(SPPluginRef plugin);
// Plays a recorded Galaxy action back on the selection.
[[nodiscard]] AIErr doAction_Gal(DoActionMessage* message);
