// The Frame record's block text, for preset files and Frame objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "FramePGParams.h"

// The built-in defaults.
extern const FramePGParams kFramePGDefaults;
// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_FramePG(SPPluginRef plugin, FramePGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_FramePG(char* text, FramePGParams* rec, unsigned char withName);
// Index -2 (Default Settings) gives the defaults whatever the text holds.
// Otherwise a missing tag leaves its field, but a text without J stacks each
// copy below. Values are held to the panel's ranges (the spacings to their
// style's); a non-zero style or stacking reads as 1, a cycling other than 0
// or 1 as counterclockwise.
void getPresetBlockData_FramePG(char* text, FramePGParams* rec, short index);
// Holds the record's values to the ranges the setters enforce.
void holdFrameToRanges(FramePGParams& rec);
