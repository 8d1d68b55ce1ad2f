// The Cutout effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Cut(SPInterfaceMessage* message);
// Plays a recorded Cutout action back.
AIErr doAction_Cut(DoActionMessage* message);
