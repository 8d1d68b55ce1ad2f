// Turning the selection into symbol path objects with the collected symbols
// and back, and storing the working record in the selected ones.
#pragma once
#include "AIArt.h"
#include "symbolpath/MetaBrushPGParams.h"

inline constexpr const char* kReplaceSymbolsQuestion_Mbr =
    "Symbol instances in the selected object will be replaced with the instances of currently selected Symbol(s) "
    "in 'Symbol' panel. Proceed?";

// Wraps every eligible selected object in a new symbol path object holding
// the working record and the collected symbols; nothing without symbols.
[[nodiscard]] AIErr applyMetaBrush();
// mode 1 expands the selected symbol path objects, anything else releases
// them. With an answer slot, a selection holding symbol path objects asks the
// replacement question first: an answer other than yes (0 in the slot)
// releases nothing; the slot holds 1 when the person agreed or nothing was
// asked.
[[nodiscard]] AIErr releaseMetaBrush(int mode, int* answer);
// Stores the working record (not the symbols) in every selected symbol path
// object.
[[nodiscard]] AIErr liveUpdateMetaBrush();
// The working record's fields into rec, the arranged count 0 and the seed
// rule applied, stored as the object's text.
[[nodiscard]] AIErr setMetaBrushObjectData(ArtObject* art, MetaBrushPGParams* rec);
