// The Shadow record's block text, for preset files and Shadow objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "ShadowPGParams.h"

// The built-in defaults.
extern const ShadowPGParams kShadowPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_ShadowPG(SPPluginRef plugin, ShadowPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_ShadowPG(char* text, ShadowPGParams* rec, unsigned char withName);
// A missing tag leaves its field; every value read is held to the panel's
// ranges. The block index is not looked at.
void getPresetBlockData_ShadowPG(char* text, ShadowPGParams* rec, short index);
