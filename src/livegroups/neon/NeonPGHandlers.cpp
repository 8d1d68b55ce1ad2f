#include "NeonPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Neon generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Neo(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Neo(AIPluginGroupMessage*) { return kNoErr; }
