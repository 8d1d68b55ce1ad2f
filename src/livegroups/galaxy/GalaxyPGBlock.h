// The Galaxy record's block text, for preset files and Galaxy objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "GalaxyPGParams.h"
#include "core/PresetIndex.h"

// The seed is -1, what a text without one gives.
extern const GalaxyPGParams kGalaxyPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults
// with a seed from the clock; without that block the file is made anew from
// them, and that answer is returned.
[[nodiscard]] AIErr setupDefaultParms_GalaxyPG(SPPluginRef plugin, GalaxyPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_GalaxyPG(char* text, GalaxyPGParams* rec, unsigned char withName);
// Q first (missing: -1), and with seedOnly nothing more; then A to P, a
// missing tag leaving its field, whatever the block. Every value read is held
// to the panel's ranges.
void getPresetBlockData_GalaxyPG(char* text, GalaxyPGParams* rec, short index, unsigned char seedOnly);
// The seed rule of a stored object: the working record's seed with Same
// Sequence on, a fresh one from the clock otherwise.
void completeGalaxyObjectData(void* record);
