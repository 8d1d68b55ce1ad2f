#include "EmbossPGHandlers.h"

#include "AIErrors.h"

// The result art is rebuilt once the Emboss generator exists; until then an
// update leaves the object as it is.
AIErr goNotify_Emb(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Emb(AIPluginGroupMessage*) { return kNoErr; }
