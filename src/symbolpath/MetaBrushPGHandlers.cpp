#include "MetaBrushPGHandlers.h"

#include "AIErrors.h"

// The symbol paths are regenerated once the symbol path brush exists; until
// then an update or a change of symbols leaves them as they are.
AIErr goNotify_Mbr(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Mbr(AIPluginGroupMessage*) { return kNoErr; }
AIErr checkAIDocumentSymbol(AISymbolSetChangeNotifierData*) { return kNoErr; }
