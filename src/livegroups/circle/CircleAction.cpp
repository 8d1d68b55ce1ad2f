#include "CircleAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Circle effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Cir(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Cir(DoActionMessage*) { return kNoErr; }
