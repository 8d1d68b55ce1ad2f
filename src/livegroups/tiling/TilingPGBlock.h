// The Tiling record's block text, for preset files and Tiling objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "TilingPGParams.h"

// The built-in defaults but the seed, which is the clock's.
extern const TilingPGParams kTilingPGDefaults;
// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_TilingPG(SPPluginRef plugin, TilingPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_TilingPG(char* text, TilingPGParams* rec, unsigned char withName);
// Reads f first (missing: -1) and stops there with seedOnly. Otherwise a
// missing tag follows the rules of texts older than it: A to K keep their
// field (F2 copies F); a missing L turns the checkerboard off and, with
// relative gaps, takes 100 % off both; M gives 0.5, c 0.5, d 1.5, the other
// values and switches 0, and h to k follow whether G to J are non-zero. The
// values are then held to the panel's ranges; a non-zero two-way code reads
// as 1.
void getPresetBlockData_TilingPG(char* text, TilingPGParams* rec, short index, unsigned char seedOnly);
// Holds the record's values to the ranges the setters enforce.
void holdTilingToRanges(TilingPGParams& rec);
