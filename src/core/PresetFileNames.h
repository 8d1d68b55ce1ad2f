// The preset files: one per feature, named alike in the default-settings folder
// and the user's. A record's fileName is one of these names.
#pragma once
#include <cstdint>

// In the order the start-up copies them (gPresetFileName).
enum PresetFileIndex : int16_t {
  kPresetFileFractalize = 0,
  kPresetFileWarpEffect,
  kPresetFileWaveEffect,
  kPresetFileLensEffect,
  kPresetFileWarpTool,
  kPresetFileWaveTool,
  kPresetFileLensTool,
  kPresetFileCraftTool,
  kPresetFileRoughTool,
  kPresetFileBroomTool,
  kPresetFileTrailTool,  // no feature reads or writes it; it is only delivered and copied
  kPresetFile3DRotate,
  kPresetFile3DTwist,
  kPresetFile3DArc,
  kPresetFile3DScrew,
  kPresetFile3DTwirl,
  kPresetFile3DWaveHV,
  kPresetFile3DWaveZ,
  kPresetFile3DWaveR,
  kPresetFile3DSphere,
  kPresetFile3DTorus,
  kPresetFile3DSpiral,
  kPresetFile3DCylinder,
  kPresetFileBorder,
  kPresetFileCircle,
  kPresetFileCutout,
  kPresetFileEmboss,
  kPresetFileExplosion,
  kPresetFileFrame,
  kPresetFileGalaxy,
  kPresetFileGeneration,
  kPresetFileSymbolPath,
  kPresetFileNeon,
  kPresetFileReflections,
  kPresetFileShadow,
  kPresetFileTiling,
  kPresetFileTrail,
};
constexpr int kPresetFileCount = 37;
constexpr int k3DKindCount = 12;

// The 37 names by PresetFileIndex, ended by an empty name.
extern const char* const gPresetFileName[kPresetFileCount + 1];
// The live 3D path's files, by kind (0..11).
extern const char* const g3DFTPresetFileName[k3DKindCount];
// Every 3D path file name begins with this.
inline constexpr const char* k3DPresetFilePrefix = "KALDORIX4_PST_3D";
