#include "FramePGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Frame generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Fra(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Fra(AIPluginGroupMessage*) { return kNoErr; }
