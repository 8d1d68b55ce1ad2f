// The document's symbols: definitions kept as art outside the layers, and
// instances placed in them (see AISymbol.h for what the plug-in sees).
#pragma once
#include <string>
#include <vector>

#include "Document.h"

namespace kxhost::doc {

// Instances inside symbols are measured and drawn this many levels deep at
// most, so that a cycle (which a definition never makes, but a damaged file
// may hold) ends instead of overflowing the stack.
constexpr int kSymbolNestingLimit = 32;

// The symbol's art, or kNoArt for a deleted or foreign handle.
ArtId symbolArt(const Document& doc, AISymbolHandle symbol);
// A new symbol of a copy of art, unselected; kBadParameterErr for an empty or
// a taken name, kInvalidArtErr for art that is not live. Both are undone
// with the context that made them.
[[nodiscard]] AIErr defineSymbol(Document& doc, ArtId art, const std::string& name, AISymbolHandle* symbol);
// The symbol's art becomes an unselected copy of art; the old art is kept
// for undo. Art holding an instance of the symbol, directly or through other
// symbols or plug-in art, is refused with kBadParameterErr: no symbol draws
// itself.
[[nodiscard]] AIErr redefineSymbol(Document& doc, AISymbolHandle symbol, ArtId art);
AISymbolHandle findSymbol(const Document& doc, const std::string& name);
[[nodiscard]] AIErr copySymbolArt(Document& doc, AISymbolHandle symbol, int16_t paintOrder, ArtId prep, ArtId* copy);
// An instance with the identity matrix, placed by paint order.
[[nodiscard]] AIErr newSymbolInstance(Document& doc, AISymbolHandle symbol, int16_t paintOrder, ArtId prep, ArtId* instance);
// Puts a copy of the symbol's art, transformed by the instance's matrix and
// faded by its opacity, in the instance's place. An instance whose symbol is
// gone is left as it is; one whose matrix would carry the art past the
// largest real is refused with kBadParameterErr, nothing made (Finite.h).
[[nodiscard]] AIErr expandSymbolInstance(Document& doc, ArtId instance);
// The symbols selected in the Symbols panel that still exist, in the order
// chosen.
std::vector<AISymbolHandle> selectedSymbols(const Document& doc);

}  // namespace kxhost::doc
