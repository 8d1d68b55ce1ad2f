// The Frame effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Fra(SPInterfaceMessage* message);
// Plays a recorded Frame action back.
AIErr doAction_Fra(DoActionMessage* message);
