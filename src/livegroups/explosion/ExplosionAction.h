// The Explosion effect's recorded action, "KdX4_Explosion_Action".
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// The action's title, key labels and the names of its choices: 0 the title,
// 1..11 the labels, 12..14 the Space kinds, 15..17 the Transparentize styles.
extern const char* const explosionActStr[18];
inline constexpr int kExplosionStepKindNames = 12;
inline constexpr int kExplosionTransparencyNames = 15;

// Registers the action event with the host at start-up.
[[nodiscard]] AIErr registerAction_Exp(SPInterfaceMessage* message);
// While the host records, records the working record as an Explosion action.
[[nodiscard]] AIErr storeActionParams_Exp(SPPluginRef plugin);
// Plays a recorded Explosion action back on the selection.
[[nodiscard]] AIErr doAction_Exp(DoActionMessage* message);
