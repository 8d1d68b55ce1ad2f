// The Circle record's block text, for preset files and Circle objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "CirclePGParams.h"
#include "core/PresetIndex.h"

extern const CirclePGParams kCirclePGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_CirclePG(SPPluginRef plugin, CirclePGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_CirclePG(char* text, CirclePGParams* rec, unsigned char withName);
// The Default Setting block (-2) gives the defaults without reading the text;
// otherwise a missing tag leaves its field. Every value read is held to the
// panel's ranges; a datum outside its table takes Center.
void getPresetBlockData_CirclePG(char* text, CirclePGParams* rec, short index);
