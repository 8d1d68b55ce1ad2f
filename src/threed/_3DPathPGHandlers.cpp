#include "_3DPathPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the live 3D path exists; until then an update
// leaves the object as it is.
AIErr goNotify_3DT(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_3DT(AIPluginGroupMessage*) { return kNoErr; }
