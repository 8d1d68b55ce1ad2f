#include "ShadowAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Shadow effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Sha(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Sha(DoActionMessage*) { return kNoErr; }
