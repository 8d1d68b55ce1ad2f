// The Explosion effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Exp(SPInterfaceMessage* message);
// Plays a recorded Explosion action back.
AIErr doAction_Exp(DoActionMessage* message);
