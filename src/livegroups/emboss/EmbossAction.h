// The Emboss effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Emb(SPInterfaceMessage* message);
// Plays a recorded Emboss action back.
AIErr doAction_Emb(DoActionMessage* message);
