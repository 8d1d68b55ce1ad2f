#include "ExplosionAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Explosion effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Exp(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Exp(DoActionMessage*) { return kNoErr; }
