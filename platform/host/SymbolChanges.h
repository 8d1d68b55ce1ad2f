// A symbol's art replaced, as the symbol suite and kxhost scripts do it: the
// document's symbol changes, then the plug-ins hear of it through
// kAIArtSymbolSetChangedNotifier with one symbol and kSymbolChanged.
#pragma once
#include "AISymbol.h"
#include "Host.h"

namespace kxhost {

[[nodiscard]] AIErr changeSymbolArt(Host& host, AISymbolHandle symbol, doc::ArtId art);

}  // namespace kxhost
