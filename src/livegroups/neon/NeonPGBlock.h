// The Neon record's block text, for preset files and Neon objects alike, and
// the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "NeonPGParams.h"
#include "core/PresetIndex.h"

// The built-in values, with an empty header.
extern const NeonPGParams kNeonPGDefaults;
// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_NeonPG(SPPluginRef plugin, NeonPGParams* rec);
// The header line carries the record's preset name only with withName; the
// lines follow in tag order A..Q, not in the record's order.
void setPresetBlockData_NeonPG(char* text, NeonPGParams* rec, unsigned char withName);
// The default block (-2) sets the built-in values and reads nothing. Otherwise
// a missing tag among A..L leaves its field, while a missing M..Q gives 1, 0,
// 0.5, 0 and 0.5: texts from before the luster have none. Every value read is
// held to the panel's ranges; a step style outside its table takes Auto (Mid).
void getPresetBlockData_NeonPG(char* text, NeonPGParams* rec, short index);
