#include "ExplosionPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Explosion generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Exp(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Exp(AIPluginGroupMessage*) { return kNoErr; }
