// The Reflections record's block text, for preset files and Reflections
// objects alike, and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "ReflectionsPGParams.h"
#include "core/PresetIndex.h"

extern const ReflectionsPGParams kReflectionsPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults, and that answer
// is returned.
[[nodiscard]] AIErr setupDefaultParms_ReflectionsPG(SPPluginRef plugin, ReflectionsPGParams* rec);
// The header line carries the record's preset name only with withName.
void setPresetBlockData_ReflectionsPG(char* text, ReflectionsPGParams* rec, unsigned char withName);
// A missing tag leaves its field, whatever the block. Every value read is held
// to the panel's ranges; a reflector outside its table takes Vertical.
void getPresetBlockData_ReflectionsPG(char* text, ReflectionsPGParams* rec, short index);
