// The Border record's block text, for preset files and Border objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "BorderPGParams.h"
#include "core/PresetIndex.h"

extern const BorderPGParams kBorderPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_BorderPG(SPPluginRef plugin, BorderPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_BorderPG(char* text, BorderPGParams* rec, unsigned char withName);
// A missing tag leaves its field, but a text without L predates the switch and
// gets it on. Every value read is held to the panel's ranges; a style outside
// its table takes the default.
void getPresetBlockData_BorderPG(char* text, BorderPGParams* rec, short index);
