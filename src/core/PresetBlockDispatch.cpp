/*
 * Finds the block writer and reader for a preset record by the file name in its header, and runs
 * them. Both entry points go through findPresetBlockFunctions, which checks the name, applies an
 * extra check to 3D records and then scans the active table. That table is gTable, which starts as
 * the features' own rows and can be replaced through usePresetBlockTable. The writers and readers
 * take an untyped record, so the name match is what ties a record to the code that casts it.
 */
#include "PresetBlockDispatch.h"

#include <cstring>
#include <string_view>

#include "PresetRecordHeader.h"
#include "effects/DistortionEffectBlocks.h"
#include "effects/FractalizeBlock.h"
#include "livegroups/border/BorderPGBlock.h"
#include "livegroups/circle/CirclePGBlock.h"
#include "livegroups/explosion/ExplosionPGBlock.h"
#include "livegroups/galaxy/GalaxyPGBlock.h"
#include "livegroups/reflections/ReflectionsPGBlock.h"
#include "livegroups/frame/FramePGBlock.h"
#include "livegroups/generation/GenerationPGBlock.h"
#include "livegroups/tiling/TilingPGBlock.h"
#include "livegroups/common/LiveEffectBlockRows.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "symbolpath/MetaBrushPGBlock.h"
#include "threed/_3DTFilterBlock.h"
#include "livegroups/shadow/ShadowPGBlock.h"
#include "livegroups/trail/TrailPGBlock.h"
#include "threed/_3DTFilterParams.h"
#include "tools/common/ToolPresetBlocks.h"

namespace {

// In the order the names are compared; one row per line, each feature filling
// its own. The 3D rows stand for the kinds 0..11.
// clang-format off
const PresetBlockFunctions kFeatureTable[] = {
    {kPresetFileFractalize, setPresetBlockData_FractalFilter, getPresetBlockData_FractalFilter},
    {kPresetFileWarpEffect, setPresetBlockData_WarpEffect, getPresetBlockData_WarpEffect},
    {kPresetFileWaveEffect, setPresetBlockData_WaveEffect, getPresetBlockData_WaveEffect},
    {kPresetFileLensEffect, setPresetBlockData_LensEffect, getPresetBlockData_LensEffect},
    {kPresetFileWarpTool, setPresetBlockData_WarpTool, getPresetBlockData_WarpTool},
    {kPresetFileWaveTool, setPresetBlockData_WaveTool, getPresetBlockData_WaveTool},
    {kPresetFileLensTool, setPresetBlockData_LensTool, getPresetBlockData_LensTool},
    {kPresetFileCraftTool, setPresetBlockData_CraftTool, getPresetBlockData_CraftTool},
    {kPresetFileRoughTool, setPresetBlockData_RoughTool, getPresetBlockData_RoughTool},
    {kPresetFileBroomTool, setPresetBlockData_BroomTool, getPresetBlockData_BroomTool},
    {kPresetFile3DRotate, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DTwist, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DArc, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DScrew, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DTwirl, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DWaveHV, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DWaveZ, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DWaveR, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DSphere, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DTorus, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DSpiral, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFile3DCylinder, writeNamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readPresetBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {kPresetFileBorder, writeNamedBlock<BorderPGParams, setPresetBlockData_BorderPG>, readPresetBlock<BorderPGParams, getPresetBlockData_BorderPG>},
    {kPresetFileCircle, writeNamedBlock<CirclePGParams, setPresetBlockData_CirclePG>, readPresetBlock<CirclePGParams, getPresetBlockData_CirclePG>},
    {kPresetFileCutout, writeNamedBlock<CutoutPGParams, setPresetBlockData_CutoutPG>, readPresetBlock<CutoutPGParams, getPresetBlockData_CutoutPG>},
    {kPresetFileEmboss, writeNamedBlock<EmbossPGParams, setPresetBlockData_EmbossPG>, readPresetBlock<EmbossPGParams, getPresetBlockData_EmbossPG>},
    {kPresetFileExplosion, writeNamedBlock<ExplosionPGParams, setPresetBlockData_ExplosionPG>, readSeededPresetBlock<ExplosionPGParams, getPresetBlockData_ExplosionPG>},
    {kPresetFileFrame, writeNamedBlock<FramePGParams, setPresetBlockData_FramePG>, readPresetBlock<FramePGParams, getPresetBlockData_FramePG>},
    {kPresetFileGalaxy, writeNamedBlock<GalaxyPGParams, setPresetBlockData_GalaxyPG>, readSeededPresetBlock<GalaxyPGParams, getPresetBlockData_GalaxyPG>},
    {kPresetFileGeneration, writeNamedBlock<GenerationPGParams, setPresetBlockData_GenerationPG>, readPresetBlock<GenerationPGParams, getPresetBlockData_GenerationPG>},
    {kPresetFileSymbolPath, writeNamedBlock<MetaBrushPGParams, setPresetBlockData_MetaBrushPG>, readSeededPresetBlock<MetaBrushPGParams, getPresetBlockData_MetaBrushPG>},
    {kPresetFileNeon, writeNamedBlock<NeonPGParams, setPresetBlockData_NeonPG>, readPresetBlock<NeonPGParams, getPresetBlockData_NeonPG>},
    {kPresetFileReflections, writeNamedBlock<ReflectionsPGParams, setPresetBlockData_ReflectionsPG>, readPresetBlock<ReflectionsPGParams, getPresetBlockData_ReflectionsPG>},
    {kPresetFileShadow, writeNamedBlock<ShadowPGParams, setPresetBlockData_ShadowPG>, readPresetBlock<ShadowPGParams, getPresetBlockData_ShadowPG>},
    {kPresetFileTiling, writeNamedBlock<TilingPGParams, setPresetBlockData_TilingPG>, readSeededPresetBlock<TilingPGParams, getPresetBlockData_TilingPG>},
    {kPresetFileTrail, writeNamedBlock<TrailPGParams, setPresetBlockData_TrailPG>, readPresetBlock<TrailPGParams, getPresetBlockData_TrailPG>},
};
// clang-format on

std::span<const PresetBlockFunctions> gTable = kFeatureTable;

}  // namespace

// Returns the features' rows even while usePresetBlockTable has another table active; only the
// lookup follows gTable.
std::span<const PresetBlockFunctions> presetBlockTable() { return kFeatureTable; }

// Only the span is stored, not the rows, so the caller's table must outlive its use here. Passing
// an empty span before that table goes away restores the built-in rows.
void usePresetBlockTable(std::span<const PresetBlockFunctions> table) {
  gTable = table.empty() ? std::span<const PresetBlockFunctions>(kFeatureTable) : table;
}

// The pointer returned refers to a row inside the active table, so it is valid only as long as
// that table is. Null covers a null record, an unterminated name, a 3D name that does not fit the
// record's kind, and a name without a row.
const PresetBlockFunctions* findPresetBlockFunctions(const void* record) {
  if (!record) return nullptr;
  // The cast relies on the record starting with its PresetRecordHeader; nothing here can check
  // that.
  const auto* header = static_cast<const PresetRecordHeader*>(record);
  // The search for the terminator is bounded by the field, so a name that fills it completely is
  // never read past its end. Such a name gives a length equal to the field's size and is refused
  // on the next line.
  const size_t length = strnlen(header->fileName, sizeof header->fileName);
  if (length == sizeof header->fileName) return nullptr;
  const std::string_view name(header->fileName, length);
  // The prefix decides whether the record may be viewed as _3DTFilterParams. Reading whatEffect
  // from the record of another feature would interpret unrelated bytes as a kind, so this test
  // must stay ahead of the cast.
  if (name.starts_with(k3DPresetFilePrefix)) {
    const int16_t kind = static_cast<const _3DTFilterParams*>(record)->whatEffect;
    // The range tests come first because kind indexes g3DFTPresetFileName in the last one. A
    // record of kind 3 passes only with the name at index 3; with the name at index 4 it is
    // refused, although that name has a row of its own. All the 3D rows share one writer and one
    // reader, so the table alone would not notice such a mismatch.
    if (kind < 0 || kind >= k3DKindCount || name != g3DFTPresetFileName[kind]) return nullptr;
  }
  // The first row whose name matches exactly wins, so a duplicate further down is never reached.
  // The range check on row.file protects the index into gPresetFileName, and a row outside the
  // range is skipped, not treated as an error.
  for (const PresetBlockFunctions& row : gTable)
    if (row.file >= 0 && row.file < kPresetFileCount && name == gPresetFileName[row.file]) return &row;
  return nullptr;
}

// Needs a text buffer that is not null, since its first byte is written before the record is
// looked at.
bool setPresetBlockData(char* text, void* record) {
  // Cleared first, so that the early return below leaves an empty string and not the text of an
  // earlier block.
  text[0] = '\0';
  const PresetBlockFunctions* row = findPresetBlockFunctions(record);
  // A row can exist with a null writer; it is handled like a name without a row.
  if (!row || !row->write) return false;
  row->write(text, record);
  // The writers return nothing, so success is judged by the text: a writer that ran but left the
  // buffer empty also gives false.
  return text[0] != '\0';
}

// True means only that a reader was run. The readers return nothing, so a block that did not parse
// well cannot be told apart here. The record must already carry its file name, and for 3D its
// kind, because both are used to choose the reader before a byte of text is parsed.
bool getPresetBlockData(char* text, void* record, PresetIndex index) {
  const PresetBlockFunctions* row = findPresetBlockFunctions(record);
  if (!row || !row->read) return false;
  row->read(text, record, index);
  return true;
}
