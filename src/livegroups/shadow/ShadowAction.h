// The Shadow effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Sha(SPInterfaceMessage* message);
// Plays a recorded Shadow action back.
AIErr doAction_Sha(DoActionMessage* message);
