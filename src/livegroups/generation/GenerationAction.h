// The Generation effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Gen(SPInterfaceMessage* message);
// Plays a recorded Generation action back.
AIErr doAction_Gen(DoActionMessage* message);
