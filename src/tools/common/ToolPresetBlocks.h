// The six tool records' preset blocks, one set of three per tool:
// setupDefaultParms fills a record whose header names its preset file, from
// its "Last Setting" block or else the defaults (making the file anew);
// setPresetBlockData writes the record as one block; getPresetBlockData reads
// one, holding what it reads to the setters' ranges.
#pragma once
#include "AITypes.h"
#include "core/PresetIndex.h"

[[nodiscard]] AIErr setupDefaultParms_WarpTool(SPPluginRef plugin, void* record);
void setPresetBlockData_WarpTool(char* text, void* record);
void getPresetBlockData_WarpTool(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_WaveTool(SPPluginRef plugin, void* record);
void setPresetBlockData_WaveTool(char* text, void* record);
void getPresetBlockData_WaveTool(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_LensTool(SPPluginRef plugin, void* record);
void setPresetBlockData_LensTool(char* text, void* record);
void getPresetBlockData_LensTool(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_CraftTool(SPPluginRef plugin, void* record);
void setPresetBlockData_CraftTool(char* text, void* record);
void getPresetBlockData_CraftTool(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_RoughTool(SPPluginRef plugin, void* record);
void setPresetBlockData_RoughTool(char* text, void* record);
void getPresetBlockData_RoughTool(char* text, void* record, PresetIndex index);

[[nodiscard]] AIErr setupDefaultParms_BroomTool(SPPluginRef plugin, void* record);
void setPresetBlockData_BroomTool(char* text, void* record);
void getPresetBlockData_BroomTool(char* text, void* record, PresetIndex index);
