// The host's messages for symbol path live objects.
#pragma once
#include "AIPluginGroup.h"

// The host's description of a change of the document's symbols.
struct AISymbolSetChangeNotifierData;

[[nodiscard]] AIErr goNotify_Mbr(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Mbr(AIPluginGroupMessage* message);
// Regenerates the symbol paths that use a changed symbol; always 0, a
// failure shown to the person as an error alert.
[[nodiscard]] AIErr checkAIDocumentSymbol(AISymbolSetChangeNotifierData* data);
