// The Border effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Bor(SPInterfaceMessage* message);
// Plays a recorded Border action back.
AIErr doAction_Bor(DoActionMessage* message);
