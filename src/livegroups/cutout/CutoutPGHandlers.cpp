#include "CutoutPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Cutout generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Cut(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Cut(AIPluginGroupMessage*) { return kNoErr; }
