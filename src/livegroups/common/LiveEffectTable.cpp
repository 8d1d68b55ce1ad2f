/*
 * Holds the settings that let one shared life cycle serve every live effect, and finds the row for
 * an index. A row gives the record's size, working record and defaults, how selected groups are
 * scanned, how locked sources and old text are treated, where the source's copy goes, and the
 * functions that complete the record and build the result. The rows are plain aggregate
 * initialisers, so their columns must follow the member order of LiveEffect. A row that stops
 * early, before storeObjectExtras, gets that member's null default.
 */
#include "LiveEffect.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/border/BorderGenerator.h"
#include "livegroups/border/BorderPGBlock.h"
#include "livegroups/border/BorderPGParams.h"
#include "livegroups/circle/CirclePGParams.h"
#include "livegroups/cutout/CutoutGenerator.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/circle/CircleGenerator.h"
#include "livegroups/circle/CirclePGBlock.h"
#include "livegroups/cutout/CutoutPGParams.h"
#include "livegroups/emboss/EmbossGenerator.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/emboss/EmbossPGParams.h"
#include "livegroups/explosion/ExplosionGenerator.h"
#include "livegroups/explosion/ExplosionPGBlock.h"
#include "livegroups/frame/FramePGParams.h"
#include "livegroups/galaxy/GalaxyGenerator.h"
#include "livegroups/galaxy/GalaxyPGBlock.h"
#include "livegroups/explosion/ExplosionPGParams.h"
#include "livegroups/frame/FrameGenerator.h"
#include "livegroups/frame/FramePGBlock.h"
#include "livegroups/galaxy/GalaxyPGParams.h"
#include "livegroups/generation/GenerationGenerator.h"
#include "livegroups/generation/GenerationPGBlock.h"
#include "livegroups/generation/GenerationPGParams.h"
#include "livegroups/neon/NeonGenerator.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "livegroups/neon/NeonPGParams.h"
#include "livegroups/reflections/ReflectionsPGParams.h"
#include "livegroups/shadow/ShadowGenerator.h"
#include "livegroups/shadow/ShadowPGBlock.h"
#include "livegroups/reflections/ReflectionsGenerator.h"
#include "livegroups/reflections/ReflectionsPGBlock.h"
#include "livegroups/shadow/ShadowPGParams.h"
#include "livegroups/tiling/TilingGenerator.h"
#include "livegroups/tiling/TilingPGBlock.h"
#include "livegroups/tiling/TilingObjectData.h"
#include "livegroups/tiling/TilingPGParams.h"
#include "livegroups/trail/TrailGenerator.h"
#include "livegroups/trail/TrailPGBlock.h"
#include "livegroups/trail/TrailPGParams.h"
#include "symbolpath/MetaBrushPGBlock.h"
#include "symbolpath/MetaBrushRegeneration.h"
#include "symbolpath/MetaBrushSymbols.h"

namespace {

constexpr GroupScan kPlain = GroupScan::plain;
// Used by the Border row: a group with old text is passed over, and later groups are still
// scanned.
constexpr GroupScan kOldText = GroupScan::oldText;
// Used by the Shadow row: after one group with old text, ApplyWalk passes over later groups
// without scanning them.
constexpr GroupScan kOldTextOnce = GroupScan::oldTextOnce;
constexpr bool kUnlocks = true;
// Cutout and Emboss use this. For the other rows fillPluginGroup locks the source and unlocks it
// again before moving it into the edit art.
constexpr bool kKeepsLock = false;
// The symbol path and Trail rows use this: one old text object in the selection ends the apply
// before anything is wrapped, whereas the scan column deals with old text inside a container.
constexpr bool kRefusesOldText = true;
constexpr bool kTakesOldText = false;
// With the copy right under the source, the siblings that follow it are the rest of the edit art,
// which forEachPiece then walks.
constexpr SourceCopy kBelow = SourceCopy::belowSource;
// Only the Border row uses this: the copy sits in the work group while the generator runs and is
// disposed of afterwards, so the finished result cannot count on it.
constexpr SourceCopy kIntoWork = SourceCopy::intoWorkGroup;
// Only the Reflections row uses this: regenerate returns before the disposal, so the copy becomes
// part of the result.
constexpr SourceCopy kKept = SourceCopy::keptInWorkGroup;

// The symbol path's own handlers decide when its objects regenerate (while
// selected, or when a symbol they use changes) and read their symbols first.
// clang-format off
const LiveEffect kEffects[] = {
    {kPGBorder, sizeof(BorderPGParams), workingRecordOf<&gBorGpp>, &kBorderPGDefaults, kOldText, kUnlocks, kTakesOldText, kIntoWork, nullptr, generateBorder},
    {kPGCircle, sizeof(CirclePGParams), workingRecordOf<&gCirGpp>, &kCirclePGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateCircle},
    {kPGCutout, sizeof(CutoutPGParams), workingRecordOf<&gCutGpp>, &kCutoutPGDefaults, kPlain, kKeepsLock, kTakesOldText, kBelow, nullptr, generateCutout},
    {kPGEmboss, sizeof(EmbossPGParams), workingRecordOf<&gEmbGpp>, &kEmbossPGDefaults, kPlain, kKeepsLock, kTakesOldText, kBelow, nullptr, generateEmboss},
    {kPGExplosion, sizeof(ExplosionPGParams), workingRecordOf<&gExpGpp>, &kExplosionPGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, completeExplosionObjectData, generateExplosion},
    {kPGFrame, sizeof(FramePGParams), workingRecordOf<&gFraGpp>, &kFramePGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateFrame},
    {kPGGalaxy, sizeof(GalaxyPGParams), workingRecordOf<&gGalGpp>, &kGalaxyPGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, completeGalaxyObjectData, generateGalaxy},
    {kPGGeneration, sizeof(GenerationPGParams), workingRecordOf<&gGenGpp>, &kGenerationPGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateGeneration},
    {kPGNeon, sizeof(NeonPGParams), workingRecordOf<&gNeoGpp>, &kNeonPGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateNeon},
    {kPGReflections, sizeof(ReflectionsPGParams), workingRecordOf<&gRefGpp>, &kReflectionsPGDefaults, kPlain, kUnlocks, kTakesOldText, kKept, nullptr, generateReflections},
    {kPGShadow, sizeof(ShadowPGParams), workingRecordOf<&gShaGpp>, &kShadowPGDefaults, kOldTextOnce, kUnlocks, kTakesOldText, kBelow, nullptr, generateShadow},
    {kPGSymbolPath, sizeof(MetaBrushPGParams), workingRecordOf<&gMbrGpp>, &kMetaBrushPGDefaults, kPlain, kUnlocks, kRefusesOldText, kBelow, completeMetaBrushObjectData, generateMetaBrush, storeSymbolList_Mbr},
    {kPGTiling, sizeof(TilingPGParams), workingRecordOf<&gTilGpp>, &kTilingPGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, completeTilingObjectData, generateTiling},
    {kPGTrail, sizeof(TrailPGParams), workingRecordOf<&gTraGpp>, &kTrailPGDefaults, kPlain, kUnlocks, kRefusesOldText, kBelow, nullptr, updateTrail},
};
// clang-format on

}  // namespace

// The answer points at a static row, so callers may hold it for as long as the program runs.
const LiveEffect* liveEffectOf(PGTitleIndex effect) {
  for (const LiveEffect& row : kEffects)
    if (row.index == effect) return &row;
  // A new effect needs its row before a controller can use its index, because the controller's
  // commands dereference the answer directly.
  return nullptr;
}
