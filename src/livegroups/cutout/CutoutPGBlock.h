// The Cutout record's block text, for preset files and Cutout objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "CutoutPGParams.h"

// The built-in defaults.
extern const CutoutPGParams kCutoutPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_CutoutPG(SPPluginRef plugin, CutoutPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_CutoutPG(char* text, CutoutPGParams* rec, unsigned char withName);
// A missing tag leaves its field; every value read is held to the panel's
// ranges (a step of 0 would divide the bands by zero). The block index is not
// looked at.
void getPresetBlockData_CutoutPG(char* text, CutoutPGParams* rec, short index);
