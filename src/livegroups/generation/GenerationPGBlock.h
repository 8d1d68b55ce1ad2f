// The Generation record's block text, for preset files and Generation objects
// alike, and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "GenerationPGParams.h"

// The built-in defaults.
extern const GenerationPGParams kGenerationPGDefaults;
// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_GenerationPG(SPPluginRef plugin, GenerationPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_GenerationPG(char* text, GenerationPGParams* rec, unsigned char withName);
// Every tag present is read, whatever the index; a missing tag leaves its
// field. Values are then held to the panel's ranges (the spacing to its
// style's), and a non-zero style or stacking reads as 1.
void getPresetBlockData_GenerationPG(char* text, GenerationPGParams* rec, short index);
// Holds the record's values to the ranges the setters enforce.
void holdGenerationToRanges(GenerationPGParams& rec);
