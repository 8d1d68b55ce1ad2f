#include "TrailPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Trail generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Tra(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Tra(AIPluginGroupMessage*) { return kNoErr; }
