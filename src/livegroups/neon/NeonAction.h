// The Neon effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Neo(SPInterfaceMessage* message);
// Plays a recorded Neon action back.
AIErr doAction_Neo(DoActionMessage* message);
