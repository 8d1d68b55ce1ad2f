#include "GalaxyPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Galaxy generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Gal(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Gal(AIPluginGroupMessage*) { return kNoErr; }
