// Each copy's own values: which symbol it shows, its scale, offset, rotation,
// shear, distortion amplitudes and colour changes, from the working record's
// sources, flags and ranges. Random numbers are drawn in a fixed order per
// copy, so that a stored seed gives the same copies again.
#pragma once
#include "SymbolInfo_Mbr.h"

// The symbol cycle counter's next value: from 0 up, wrapping after the last
// symbol; with the object's Rvrs flag from the last symbol down.
void nextObjectCount(unsigned char reset, short* counter);
// The copy's symbol (an entry of gDupObjIndex_Mbr), or -1 when the index found
// lies outside the symbols. The counter takes the index found. w is the stroke
// width at the previous copy, -1 when not measured.
short getDupObjectIndex(short* counter, double w);
// Scale, then the other values of copy k of the table.
void storeArrangedSymbolInfo(SymbolInfo_Mbr* table, int k, double w);
// The copy's scale from the base scale, the stroke width and the size items;
// turns the alternation flag over.
void setupSymbolScale(short symbol, double w, AIRealPoint* scale);
// Rotation, offsets, shears, distortion amplitudes and colour changes.
void setupVariable(SymbolInfo_Mbr* info, double w);
// A smoothed random number in -1..1 of the slot.
double realRnd_11(short slot);
