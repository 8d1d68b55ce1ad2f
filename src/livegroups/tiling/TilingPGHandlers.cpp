#include "TilingPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Tiling generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Til(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Til(AIPluginGroupMessage*) { return kNoErr; }
