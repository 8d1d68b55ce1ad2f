// The Circle effect's recorded action, "KdX4_Circle_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of its choices: 0 the title,
// 1..7 the labels, 8..16 the datum names.
extern const char* const circleActStr[17];
// Where the datum names begin, in the order of the datum index.
inline constexpr int kCircleDatumNames = 8;

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Cir(SPInterfaceMessage* message);
// While the host records, records the working record as a Circle action.
[[nodiscard]] AIErr storeActionParams_Cir(SPPluginRef plugin);
// Plays a recorded Circle action back on the selection.
[[nodiscard]] AIErr doAction_Cir(DoActionMessage* message);
