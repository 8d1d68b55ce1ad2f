// The Emboss record's block text, for preset files and Emboss objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "EmbossPGParams.h"

// The built-in defaults.
extern const EmbossPGParams kEmbossPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_EmbossPG(SPPluginRef plugin, EmbossPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_EmbossPG(char* text, EmbossPGParams* rec, unsigned char withName);
// A missing tag leaves its field; every value read is held to the panel's
// ranges, a style outside its table takes Normal. The block index is not
// looked at: "Default Settings" reads the file's default block.
void getPresetBlockData_EmbossPG(char* text, EmbossPGParams* rec, short index);
