// The Reflections effect's recorded action.
#pragma once
#include "AIActionManager.h"
#include "SPMessages.h"

// Registers the action event with the host at start-up.
AIErr registerAction_Ref(SPInterfaceMessage* message);
// Plays a recorded Reflections action back.
AIErr doAction_Ref(DoActionMessage* message);
