// The Explosion record's block text, for preset files and Explosion objects
// alike, and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "ExplosionPGParams.h"
#include "core/PresetIndex.h"

// The seed is -1, what a text without one gives.
extern const ExplosionPGParams kExplosionPGDefaults;

// From the "Last Setting" block of the record's preset file over the defaults
// with a seed from the clock; without that block the file is made anew from
// them, and that answer is returned.
[[nodiscard]] AIErr setupDefaultParms_ExplosionPG(SPPluginRef plugin, ExplosionPGParams* rec);
// Lines A to J, then K and L; the header carries the preset name only with withName.
void setPresetBlockData_ExplosionPG(char* text, ExplosionPGParams* rec, unsigned char withName);
// The Default Setting block (-2) gives the defaults with a seed from the clock,
// without reading the text. Otherwise J first (missing: -1), and with seedOnly
// nothing more; then A to I (missing: the field stays), K and L (missing: 0).
// Every value read is held to the panel's ranges; a Space or Transparentize
// outside its table takes its default.
void getPresetBlockData_ExplosionPG(char* text, ExplosionPGParams* rec, short index, unsigned char seedOnly);
// The seed rule of a stored object: the working record's seed with Same
// Sequence on, a fresh one from the clock otherwise.
void completeExplosionObjectData(void* record);
