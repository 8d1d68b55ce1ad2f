#include "ReflectionsAction.h"

#include "AIErrors.h"

// The event is registered and played back once the Reflections effect records
// actions; until then there is nothing to register or play.
AIErr registerAction_Ref(SPInterfaceMessage*) { return kNoErr; }
AIErr doAction_Ref(DoActionMessage*) { return kNoErr; }
