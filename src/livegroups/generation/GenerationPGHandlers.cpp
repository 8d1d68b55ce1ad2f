#include "GenerationPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Generation generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Gen(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Gen(AIPluginGroupMessage*) { return kNoErr; }
