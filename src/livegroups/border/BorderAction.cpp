#include "BorderAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Border effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Bor(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Bor(DoActionMessage*) { return kNoErr; }
