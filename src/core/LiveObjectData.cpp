/*
 * Stores a live effect's parameter record on its plug-in art as text and reads it back.
 * g->pgObjectIndex picks a row of the table in use, whose write function turns the record into
 * text and whose read function does the reverse. Both directions go through a work block of
 * kBlockDataSize and share kLiveObjectDataVersion as the mark of the format. The caller must have
 * set g->pgObjectIndex to the effect that the object and the record belong to, since neither
 * function checks that they match.
 */
#include "LiveObjectData.h"

#include <cstring>

#include "BlockData.h"
#include "HostBlock.h"
#include "KALDORIX4Globals.h"
#include "livegroups/border/BorderPGBlock.h"
#include "livegroups/frame/FramePGBlock.h"
#include "livegroups/generation/GenerationPGBlock.h"
#include "livegroups/tiling/TilingPGBlock.h"
#include "threed/_3DTFilterBlock.h"
#include "livegroups/circle/CirclePGBlock.h"
#include "livegroups/explosion/ExplosionPGBlock.h"
#include "livegroups/galaxy/GalaxyPGBlock.h"
#include "livegroups/reflections/ReflectionsPGBlock.h"
#include "livegroups/common/LiveEffectBlockRows.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "livegroups/shadow/ShadowPGBlock.h"
#include "livegroups/trail/TrailPGBlock.h"
#include "framework/Suites.h"

namespace {

// By PGTitleIndex; the effects not built yet leave their rows empty. One row per line, each effect filling its own.
// clang-format off
const LiveObjectBlockFunctions kEffectTable[kPGCount] = {
    {writeUnnamedBlock<_3DTFilterParams, setPresetBlockData_3DTFilter>, readLiveObjectBlock<_3DTFilterParams, getPresetBlockData_3DTFilter>},
    {writeUnnamedBlock<BorderPGParams, setPresetBlockData_BorderPG>, readLiveObjectBlock<BorderPGParams, getPresetBlockData_BorderPG>},
    {writeUnnamedBlock<CirclePGParams, setPresetBlockData_CirclePG>, readLiveObjectBlock<CirclePGParams, getPresetBlockData_CirclePG>},
    {writeUnnamedBlock<CutoutPGParams, setPresetBlockData_CutoutPG>, readLiveObjectBlock<CutoutPGParams, getPresetBlockData_CutoutPG>},
    {writeUnnamedBlock<EmbossPGParams, setPresetBlockData_EmbossPG>, readLiveObjectBlock<EmbossPGParams, getPresetBlockData_EmbossPG>},
    {writeUnnamedBlock<ExplosionPGParams, setPresetBlockData_ExplosionPG>, readSeededLiveObjectBlock<ExplosionPGParams, getPresetBlockData_ExplosionPG>},
    {writeUnnamedBlock<FramePGParams, setPresetBlockData_FramePG>, readLiveObjectBlock<FramePGParams, getPresetBlockData_FramePG>},  // Frame
    {writeUnnamedBlock<GalaxyPGParams, setPresetBlockData_GalaxyPG>, readSeededLiveObjectBlock<GalaxyPGParams, getPresetBlockData_GalaxyPG>},
    {writeUnnamedBlock<GenerationPGParams, setPresetBlockData_GenerationPG>, readLiveObjectBlock<GenerationPGParams, getPresetBlockData_GenerationPG>},  // Generation
    {writeUnnamedBlock<NeonPGParams, setPresetBlockData_NeonPG>, readLiveObjectBlock<NeonPGParams, getPresetBlockData_NeonPG>},
    {writeUnnamedBlock<ReflectionsPGParams, setPresetBlockData_ReflectionsPG>, readLiveObjectBlock<ReflectionsPGParams, getPresetBlockData_ReflectionsPG>},
    {writeUnnamedBlock<ShadowPGParams, setPresetBlockData_ShadowPG>, readLiveObjectBlock<ShadowPGParams, getPresetBlockData_ShadowPG>},
    {},  // Symbol Path
    {writeUnnamedBlock<TilingPGParams, setPresetBlockData_TilingPG>, readSeededLiveObjectBlock<TilingPGParams, getPresetBlockData_TilingPG>},  // Tiling
    {writeUnnamedBlock<TrailPGParams, setPresetBlockData_TrailPG>, readLiveObjectBlock<TrailPGParams, getPresetBlockData_TrailPG>},  // Trail
};
// clang-format on

std::span<const LiveObjectBlockFunctions> gTable = kEffectTable;

// The negative test comes before the cast, which would turn -1 into a huge size. The bound is the
// size of the table in use, which may be shorter than kPGCount, and kPGNone gives null.
const LiveObjectBlockFunctions* rowOf(int16_t effect) {
  if (effect < 0 || size_t(effect) >= gTable.size()) return nullptr;
  return &gTable[effect];
}

constexpr const char* kWorkBlockName = "blockData";

}  // namespace

// This is the built-in table, even while useLiveObjectBlockTable has put another in use.
std::span<const LiveObjectBlockFunctions> liveObjectBlockTable() { return kEffectTable; }

// An empty table brings the built-in one back. Only a span is kept, not a copy, so the rows passed
// in must stay alive as long as they are in use.
void useLiveObjectBlockTable(std::span<const LiveObjectBlockFunctions> table) {
  gTable = table.empty() ? std::span<const LiveObjectBlockFunctions>(kEffectTable) : table;
}

AIErr setPluginArtData(ArtObject* object, void* record) {
  HostBlock work(kBlockDataSize, kWorkBlockName);
  if (work.error()) return work.error();
  char* text = work.get();
  // An effect without a row or a write function, such as Symbol Path, writes nothing, and this
  // terminator makes its text an empty one of length 0 instead of whatever the block held.
  text[0] = '\0';
  const LiveObjectBlockFunctions* row = rowOf(g->pgObjectIndex);
  if (row && row->write) row->write(text, record);
  // The length leaves out the terminator and is at most kBlockDataSize - 1, the largest count
  // getPluginArtData accepts, so a text stored here can be read back.
  const size_t length = strnlen(text, kBlockDataSize - 1);
  if (AIErr err = sAIPluginGroup->SetPluginArtVersion(object, kLiveObjectDataVersion)) return err;
  // The count is set before the range so that the object's data has the new length when the text
  // is written. An error at any of these three steps returns at once and leaves the earlier ones
  // in place.
  if (AIErr err = sAIPluginGroup->SetPluginArtDataCount(object, length)) return err;
  return sAIPluginGroup->SetPluginArtDataRange(object, text, 0, length);
}

AIErr getPluginArtData(ArtObject* object, void* record, unsigned char mode) {
  HostBlock work(kBlockDataSize, kWorkBlockName);
  if (work.error()) return work.error();
  AIReal version = 0;
  if (AIErr err = sAIPluginGroup->GetPluginArtVersion(object, &version)) return err;
  // Data of another version is refused before its text is fetched, as the read functions are meant
  // for this format alone. The record is still untouched on this and the other error returns.
  if (version != kLiveObjectDataVersion) return kLiveObjectDataErr;
  size_t count = 0;
  if (AIErr err = sAIPluginGroup->GetPluginArtDataCount(object, &count)) return err;
  // The text and its terminator must fit the work block.
  if (count >= kBlockDataSize) return kLiveObjectDataErr;
  char* text = work.get();
  if (AIErr err = sAIPluginGroup->GetPluginArtDataRange(object, text, 0, count)) return err;
  // The stored text has no terminator, so it is added here for the read function. The count check
  // above guarantees room: a count of kBlockDataSize - 1 puts it in the last byte.
  text[count] = '\0';
  const LiveObjectBlockFunctions* row = rowOf(g->pgObjectIndex);
  // Without a read function the record stays as the caller filled it and the result is still
  // kNoErr, so success alone does not prove that something was read.
  if (row && row->read) row->read(text, record, kPresetLiveObject, mode);
  return kNoErr;
}
