#include "NeonAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Neon effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Neo(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Neo(DoActionMessage*) { return kNoErr; }
