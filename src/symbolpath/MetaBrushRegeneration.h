// Rebuilding a symbol path object's result art: its symbols instantiated and
// measured, a converted copy of its source laid out as path copies, and along
// each path a group of copies of the symbols.
#pragma once
#include "AIArt.h"
#include "AISymbol.h"
#include "livegroups/common/LiveEffect.h"
#include "symbolpath/MetaBrushState.h"

inline constexpr const char* kPatternAlert_Mbr =
    "'Expand Symbol Instances' option is not compatible if it contains pattern objects.";

// The symbols instantiated for the regeneration under way, in the object's
// list order, and the temporary group in the user's layer that holds them.
extern AIArtHandle gSymbolArt[kMaxSymbols_Mbr];
extern AIArtHandle gSymbolArtGroup;
// 1: the pattern alert may be shown once more.
extern uint8_t gSymbolsPathAlertMsg_f;

// Regenerates the object. With a symbol, only when the object's list holds
// it (otherwise 0 and nothing changes). The object's dictionary must list its
// symbols: without, the dictionary's error and the result stays as it was.
// Any later failure answers its error and leaves the result empty.
[[nodiscard]] AIErr updateMetaBrush(ArtObject* art, AISymbolHandle symbol);
// The generator of the symbol path's row of the live-effect table: the path
// copies into the work group, the symbols along each path, the record stored
// back with the copies counted. Expects the object's symbols in gSymbolEntry.
[[nodiscard]] AIErr generateMetaBrush(const GeneratorArt& art, const void* record);
// Every path under art gets its group of copies on top inside resultArt; the
// first path whose copies fail ends the walk with its error.
[[nodiscard]] AIErr _constMB(ArtObject* resultArt, ArtObject* art);
