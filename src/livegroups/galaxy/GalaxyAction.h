// The Galaxy effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Gal(SPInterfaceMessage* message);
// Plays a recorded Galaxy action back.
AIErr doAction_Gal(DoActionMessage* message);
