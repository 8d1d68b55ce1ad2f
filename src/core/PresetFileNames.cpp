/*
 * Fixes the file name of each preset by position, so a PresetFileIndex value leads to its name by
 * plain indexing, and the 3D kinds reach the same strings through a table of their own.
 */
#include "PresetFileNames.h"

// Filled by position, so a name added or moved here needs the same change in PresetFileIndex:
// kPresetFileLensEffect is 3 and picks the fourth name. The start-up copy in copyDefaultFiles runs
// until the empty name, so it must stay last; one name too few would leave a null pointer at the
// end, which that loop would read through.
const char* const gPresetFileName[kPresetFileCount + 1] = {
    "KALDORIX4_PST_Fractalize.txt", "KALDORIX5_PST_WarpEffect.txt",
    "KALDORIX5_PST_WaveEffect.txt", "KALDORIX5_PST_LensEffect.txt",
    "KALDORIX4_PST_WarpTool.txt",   "KALDORIX4_PST_WaveTool.txt",
    "KALDORIX4_PST_LensTool.txt",   "KALDORIX4_PST_CraftTool.txt",
    "KALDORIX4_PST_RoughTool.txt",  "KALDORIX4_PST_BroomTool.txt",
    "KALDORIX4_PST_TrailTool.txt",  "KALDORIX4_PST_3DRotate.txt",
    "KALDORIX4_PST_3DTwist.txt",    "KALDORIX4_PST_3DArc.txt",
    "KALDORIX4_PST_3DScrew.txt",    "KALDORIX4_PST_3DTwirl.txt",
    "KALDORIX4_PST_3DWaveHV.txt",   "KALDORIX4_PST_3DWaveZ.txt",
    "KALDORIX4_PST_3DWaveR.txt",    "KALDORIX4_PST_3DSphere.txt",
    "KALDORIX4_PST_3DTorus.txt",    "KALDORIX4_PST_3DSpiral.txt",
    "KALDORIX4_PST_3DCylinder.txt", "KALDORIX4_PST_Border.txt",
    "KALDORIX4_PST_Circle.txt",     "KALDORIX4_PST_Cutout.txt",
    "KALDORIX4_PST_Emboss.txt",     "KALDORIX4_PST_Explosion.txt",
    "KALDORIX4_PST_Frame.txt",      "KALDORIX4_PST_Galaxy.txt",
    "KALDORIX4_PST_Generation.txt", "KALDORIX5_PST_SymbolPath.txt",
    "KALDORIX4_PST_Neon.txt",       "KALDORIX4_PST_Reflections.txt",
    "KALDORIX4_PST_Shadow.txt",     "KALDORIX4_PST_Tiling.txt",
    "KALDORIX4_PST_Trail.txt",      "",
};

// Kind k is entry 11 + k above, so kind 3 is entry 14, 3DScrew. No empty name ends this table: a
// loop over it has to stop at k3DKindCount.
const char* const g3DFTPresetFileName[k3DKindCount] = {
    gPresetFileName[kPresetFile3DRotate], gPresetFileName[kPresetFile3DTwist],  gPresetFileName[kPresetFile3DArc],
    gPresetFileName[kPresetFile3DScrew],  gPresetFileName[kPresetFile3DTwirl],  gPresetFileName[kPresetFile3DWaveHV],
    gPresetFileName[kPresetFile3DWaveZ],  gPresetFileName[kPresetFile3DWaveR],  gPresetFileName[kPresetFile3DSphere],
    gPresetFileName[kPresetFile3DTorus],  gPresetFileName[kPresetFile3DSpiral], gPresetFileName[kPresetFile3DCylinder],
};
