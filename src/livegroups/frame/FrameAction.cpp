#include "FrameAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Frame effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Fra(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Fra(DoActionMessage*) { return kNoErr; }
