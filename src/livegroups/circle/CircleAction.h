// The Circle effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Cir(SPInterfaceMessage* message);
// Plays a recorded Circle action back.
AIErr doAction_Cir(DoActionMessage* message);
