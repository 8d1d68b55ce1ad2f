#include "ReflectionsPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Reflections generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Ref(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Ref(AIPluginGroupMessage*) { return kNoErr; }
