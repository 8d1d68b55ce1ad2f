#include "EmbossAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Emboss effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Emb(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Emb(DoActionMessage*) { return kNoErr; }
