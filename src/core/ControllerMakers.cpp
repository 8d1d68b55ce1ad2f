/*
 * Turns a live-effect or tool index into the function that creates its controller. Two constant
 * tables hold the features' makers by position, and two file-level spans say which tables are in
 * force. Lookups read through the spans, and the two use functions repoint them, so a change of
 * table shows in the next lookup. A caller must test the maker for null before calling it with the
 * effect's record or the tool's entry.
 */
#include "ControllerMakers.h"

#include "KALDORIX4Indices.h"
#include "livegroups/border/BorderPGCtrlr.h"
#include "livegroups/cutout/CutoutPGCtrlr.h"
#include "livegroups/emboss/EmbossPGCtrlr.h"
#include "livegroups/circle/CirclePGCtrlr.h"
#include "livegroups/explosion/ExplosionPGCtrlr.h"
#include "livegroups/galaxy/GalaxyPGCtrlr.h"
#include "livegroups/reflections/ReflectionsPGCtrlr.h"
#include "livegroups/frame/FramePGCtrlr.h"
#include "livegroups/generation/GenerationPGCtrlr.h"
#include "livegroups/neon/NeonPGCtrlr.h"
#include "livegroups/shadow/ShadowPGCtrlr.h"
#include "livegroups/tiling/TilingPGCtrlr.h"
#include "livegroups/trail/TrailPGCtrlr.h"
#include "symbolpath/MetaBrushPGCtrlr.h"
#include "threed/_3DPGRotateToolCtrlr.h"
#include "threed/_3DTransPGCtrlr.h"
#include "tools/broom/BroomToolCtrlr.h"
#include "tools/craft/CraftToolCtrlr.h"
#include "tools/lens/LensToolCtrlr.h"
#include "tools/rough/RoughToolCtrlr.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

// A distortion tool's controller, given its toolParams entry.
template <class Ctrlr>
ToolCtrlr* makeToolCtrlr(void** entry) {
  // Nothing here keeps the pointer, so the caller of the maker takes the controller over.
  return new Ctrlr(entry);
}

// One row per line, each feature filling its own.
// clang-format off
const PGCtrlrMaker kFeaturePGMakers[kPGCount] = {
    makeLiveEffectPGCtrlr<_3DTransPGCtrlr, _3DTFilterParams>,  // 3D Path
    makeLiveEffectPGCtrlr<BorderPGCtrlr, BorderPGParams>,  // Border
    makeLiveEffectPGCtrlr<CirclePGCtrlr, CirclePGParams>,  // Circle
    makeLiveEffectPGCtrlr<CutoutPGCtrlr, CutoutPGParams>,  // Cutout
    makeLiveEffectPGCtrlr<EmbossPGCtrlr, EmbossPGParams>,  // Emboss
    makeLiveEffectPGCtrlr<ExplosionPGCtrlr, ExplosionPGParams>,  // Explosion
    makeLiveEffectPGCtrlr<FramePGCtrlr, FramePGParams>,  // Frame
    makeLiveEffectPGCtrlr<GalaxyPGCtrlr, GalaxyPGParams>,  // Galaxy
    makeLiveEffectPGCtrlr<GenerationPGCtrlr, GenerationPGParams>,  // Generation
    makeLiveEffectPGCtrlr<NeonPGCtrlr, NeonPGParams>,  // Neon
    makeLiveEffectPGCtrlr<ReflectionsPGCtrlr, ReflectionsPGParams>,  // Reflections
    makeLiveEffectPGCtrlr<ShadowPGCtrlr, ShadowPGParams>,  // Shadow
    makeLiveEffectPGCtrlr<MetaBrushPGCtrlr, MetaBrushPGParams>,  // Symbol Path
    makeLiveEffectPGCtrlr<TilingPGCtrlr, TilingPGParams>,  // Tiling
    makeLiveEffectPGCtrlr<TrailPGCtrlr, TrailPGParams>,  // Trail
};

// The position is the tool's index, so the empty rows have to stay: without the one at 3, index 4
// would create the Rough controller instead of Craft.
const ToolCtrlrMaker kFeatureToolMakers[kToolSlotCount] = {
    makeToolCtrlr<WarpToolCtrlr>,  // Warp
    makeToolCtrlr<WaveToolCtrlr>,  // Wave
    makeToolCtrlr<LensToolCtrlr>,  // Lens
    nullptr,  // (empty slot)
    makeToolCtrlr<CraftToolCtrlr>,  // Craft
    makeToolCtrlr<RoughToolCtrlr>,  // Roughening
    makeToolCtrlr<BroomToolCtrlr>,  // Broom
    nullptr,  // (empty slot)
    make3DPGRotateToolCtrlr,  // 3D rotate
};
// clang-format on

std::span<const PGCtrlrMaker> gPGMakers = kFeaturePGMakers;
// A span only points at its rows, so a table put in place of this one must live for as long as it
// is in use.
std::span<const ToolCtrlrMaker> gToolMakers = kFeatureToolMakers;

// The bound is the size of the table in force, so a shorter one makes the higher indices answer
// null. For the features' tools, -1 fails the first test, while 3 passes both and still gives null
// because its row is empty.
template <typename Maker>
Maker row(std::span<const Maker> table, short index) {
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

PGCtrlrMaker pgCtrlrMaker(short pgTitleIndex) { return row(gPGMakers, pgTitleIndex); }

ToolCtrlrMaker toolCtrlrMaker(short toolIndex) { return row(gToolMakers, toolIndex); }

void usePGCtrlrMakers(std::span<const PGCtrlrMaker> makers) {
  gPGMakers = makers.empty() ? std::span<const PGCtrlrMaker>(kFeaturePGMakers) : makers;
}

void useToolCtrlrMakers(std::span<const ToolCtrlrMaker> makers) {
  gToolMakers = makers.empty() ? std::span<const ToolCtrlrMaker>(kFeatureToolMakers) : makers;
}
