#include "CirclePGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Circle generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Cir(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Cir(AIPluginGroupMessage*) { return kNoErr; }
