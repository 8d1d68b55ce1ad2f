#include "GalaxyAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Galaxy effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Gal(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Gal(DoActionMessage*) { return kNoErr; }
