// The Warp, Wave and Lens effect records' built-in defaults and preset blocks,
// one set per effect: setupDefaultParms fills the working record from its
// "Last Setting" block or else the defaults (making the file anew);
// setPresetBlockData writes the record as one block (Warp A..F, Wave A..E,
// Lens A..J with J last); getPresetBlockData reads one, holding what it reads
// to the setters' ranges. "Default Settings" (-2) keeps the chosen kind (tag A
// is not read); Warp then always warps in perspective.
#pragma once
#include "AITypes.h"
#include "LensEffectParams.h"
#include "WarpEffectParams.h"
#include "WaveEffectParams.h"
#include "core/PresetIndex.h"

const WarpEffectParams& warpEffectDefaults();
const WaveEffectParams& waveEffectDefaults();
const LensEffectParams& lensEffectDefaults();

[[nodiscard]] AIErr setupDefaultParms_WarpEffect(SPPluginRef plugin, void* record);
void setPresetBlockData_WarpEffect(char* text, void* record);
void getPresetBlockData_WarpEffect(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_WaveEffect(SPPluginRef plugin, void* record);
void setPresetBlockData_WaveEffect(char* text, void* record);
void getPresetBlockData_WaveEffect(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_LensEffect(SPPluginRef plugin, void* record);
void setPresetBlockData_LensEffect(char* text, void* record);
void getPresetBlockData_LensEffect(char* text, void* record, PresetIndex index);
