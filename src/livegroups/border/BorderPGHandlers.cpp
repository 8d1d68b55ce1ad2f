#include "BorderPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Border generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Bor(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Bor(AIPluginGroupMessage*) { return kNoErr; }
