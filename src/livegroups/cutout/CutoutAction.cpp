#include "CutoutAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Cutout effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Cut(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Cut(DoActionMessage*) { return kNoErr; }
