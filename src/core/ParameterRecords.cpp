/*
 * Ties each live effect's typed global record pointer to the untyped block the host allocates for
 * it. One table, in block order, gives each record's size and the address of its pointer, so one
 * loop allocates and another frees. Both keep g->pgParams and the typed pointers naming the same
 * blocks, so g must exist before either runs.
 */
#include "ParameterRecords.h"

#include "AIErrors.h"
#include "KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "livegroups/border/BorderPGParams.h"
#include "livegroups/circle/CirclePGParams.h"
#include "livegroups/cutout/CutoutPGParams.h"
#include "livegroups/emboss/EmbossPGParams.h"
#include "livegroups/explosion/ExplosionPGParams.h"
#include "livegroups/frame/FramePGParams.h"
#include "livegroups/galaxy/GalaxyPGParams.h"
#include "livegroups/generation/GenerationPGParams.h"
#include "livegroups/neon/NeonPGParams.h"
#include "livegroups/reflections/ReflectionsPGParams.h"
#include "livegroups/shadow/ShadowPGParams.h"
#include "livegroups/tiling/TilingPGParams.h"
#include "livegroups/trail/TrailPGParams.h"
#include "symbolpath/MetaBrushPGParams.h"
#include "threed/_3DTFilterParams.h"

namespace {

struct RecordSlot {
  size_t size;
  void** pointer;
};

// Takes the pointer by reference, so the table holds the global's own address and a later write
// through it sets the global.
template <typename T>
RecordSlot slot(T*& pointer) {
  return {sizeof(T), reinterpret_cast<void**>(&pointer)};
}

// Block order.
const RecordSlot kRecords[kPGCount] = {
    slot(g3DTGpp), slot(gBorGpp), slot(gCirGpp), slot(gCutGpp), slot(gEmbGpp),
    slot(gExpGpp), slot(gFraGpp), slot(gGalGpp), slot(gGenGpp), slot(gMbrGpp),
    slot(gNeoGpp), slot(gRefGpp), slot(gShaGpp), slot(gTilGpp), slot(gTraGpp),
};

}  // namespace

AIErr allocateParameterRecords() {
  for (int k = 0; k < kPGCount; ++k) {
    void* block = nullptr;
    if (AIErr err = sAIBlockAlloc->AllocateBlock(kRecords[k].size, pgRecordBlockName[k], &block)) return err;
    // Stored before the next allocation, so that after a failure midway the earlier blocks can
    // still be freed.
    g->pgParams[k] = block;
    *kRecords[k].pointer = block;
    // Slot 0 is g3DTGpp, which the line above has just set.
    if (k == 0) g3DTGpp->whatEffect = -1;
  }
  return kNoErr;
}

void freeParameterRecords() {
  for (int k = 0; k < kPGCount; ++k) {
    if (g->pgParams[k]) ignoreError(sAIBlockAlloc->DisposeBlock(g->pgParams[k]), DropReason::ignoredByDesign);
    // Cleared so that a second call skips the block instead of disposing of it twice.
    g->pgParams[k] = nullptr;
    *kRecords[k].pointer = nullptr;
  }
}
