// The symbols of symbol path objects: collected from the Symbols panel for
// the next apply, stored in an object's dictionary, read back from it.
#pragma once
#include "AIArt.h"
#include "AIDictionary.h"
#include "symbolpath/MetaBrushState.h"

inline constexpr const char* kSymbolCountKey_Mbr = "MbrPG_SymbolCount";
inline constexpr const char* kSymbolEntryKeyFormat_Mbr = "MbrPG_SymbolEntry_%d";
inline constexpr const char* kTooManySymbolsAlert_Mbr = "The maximum number of Symbol is %d.";
inline constexpr const char* kNoSymbolAlert_Mbr = "Please select one or more Symbol from Illustrator\u2019s 'Symbol' panel.";

// The symbols collected for the next apply, the entries made of them or read
// from an object, and how many of each are valid.
extern AISymbolHandle gSymbolPattern[kMaxSymbols_Mbr];
extern AIEntryRef gSymbolEntry[kMaxSymbols_Mbr];
extern int32_t gSymbolCount_Mbr;

// The symbols selected in the Symbols panel, in the document's order. None:
// the alert asking for symbols, and 0 symbols. More than 16: the alert of the
// maximum, and the first 16. Fewer found than the panel counts is
// kCantHappenErr: a failed query is never taken as fewer symbols.
[[nodiscard]] AIErr getSelectedSymbolPattern();
// The object's symbol list becomes gSymbolEntry's first gSymbolCount_Mbr
// entries (none: nothing changes); every entry key of an earlier list goes.
[[nodiscard]] AIErr setSymbolsToMetaBrushPG(ArtObject* art);
// gSymbolEntry from the object's list, at most 16 entries (absent keys
// skipped); the count key missing or not an integer, or an entry that cannot
// be read, is the dictionary's error.
[[nodiscard]] AIErr getSymbolsFromMetaBrushPG(ArtObject* art);
// Releases every entry held in gSymbolEntry.
void releaseSymbolEntries_Mbr();
// What a new object stores besides its text: entries of the collected
// symbols, set as its list, then released on every path.
[[nodiscard]] AIErr storeSymbolList_Mbr(AIArtHandle object);
