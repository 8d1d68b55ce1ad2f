#include "GenerationAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Generation effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Gen(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Gen(DoActionMessage*) { return kNoErr; }
