#include "ShadowPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Shadow generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Sha(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Sha(AIPluginGroupMessage*) { return kNoErr; }
