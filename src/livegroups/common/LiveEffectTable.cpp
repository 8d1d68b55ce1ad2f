#include "LiveEffect.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/border/BorderGenerator.h"
#include "livegroups/border/BorderPGParams.h"
#include "livegroups/circle/CirclePGParams.h"
#include "livegroups/cutout/CutoutPGParams.h"
#include "livegroups/emboss/EmbossPGParams.h"
#include "livegroups/explosion/ExplosionPGParams.h"
#include "livegroups/frame/FrameGenerator.h"
#include "livegroups/frame/FramePGParams.h"
#include "livegroups/galaxy/GalaxyPGParams.h"
#include "livegroups/generation/GenerationGenerator.h"
#include "livegroups/generation/GenerationPGParams.h"
#include "livegroups/neon/NeonPGParams.h"
#include "livegroups/reflections/ReflectionsPGParams.h"
#include "livegroups/shadow/ShadowPGParams.h"
#include "livegroups/tiling/TilingGenerator.h"
#include "livegroups/tiling/TilingObjectData.h"
#include "livegroups/tiling/TilingPGParams.h"
#include "livegroups/trail/TrailPGParams.h"

namespace {

constexpr GroupScan kPlain = GroupScan::plain;
constexpr GroupScan kOldText = GroupScan::oldText;
constexpr GroupScan kOldTextOnce = GroupScan::oldTextOnce;
constexpr bool kUnlocks = true;
constexpr bool kKeepsLock = false;
constexpr bool kRefusesOldText = true;
constexpr bool kTakesOldText = false;
constexpr SourceCopy kBelow = SourceCopy::belowSource;
constexpr SourceCopy kIntoWork = SourceCopy::intoWorkGroup;
constexpr SourceCopy kKept = SourceCopy::keptInWorkGroup;

// The effects without a generation here yet build an empty work group.
// clang-format off
const LiveEffect kEffects[] = {
    {kPGBorder, sizeof(BorderPGParams), workingRecordOf<&gBorGpp>, kOldText, kUnlocks, kTakesOldText, kIntoWork, nullptr, generateBorder},
    {kPGCircle, sizeof(CirclePGParams), workingRecordOf<&gCirGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGCutout, sizeof(CutoutPGParams), workingRecordOf<&gCutGpp>, kPlain, kKeepsLock, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGEmboss, sizeof(EmbossPGParams), workingRecordOf<&gEmbGpp>, kPlain, kKeepsLock, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGExplosion, sizeof(ExplosionPGParams), workingRecordOf<&gExpGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGFrame, sizeof(FramePGParams), workingRecordOf<&gFraGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateFrame},
    {kPGGalaxy, sizeof(GalaxyPGParams), workingRecordOf<&gGalGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGGeneration, sizeof(GenerationPGParams), workingRecordOf<&gGenGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateGeneration},
    {kPGNeon, sizeof(NeonPGParams), workingRecordOf<&gNeoGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGReflections, sizeof(ReflectionsPGParams), workingRecordOf<&gRefGpp>, kPlain, kUnlocks, kTakesOldText, kKept, nullptr, nullptr},
    {kPGShadow, sizeof(ShadowPGParams), workingRecordOf<&gShaGpp>, kOldTextOnce, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGTiling, sizeof(TilingPGParams), workingRecordOf<&gTilGpp>, kPlain, kUnlocks, kTakesOldText, kBelow, completeTilingObjectData, generateTiling},
    {kPGTrail, sizeof(TrailPGParams), workingRecordOf<&gTraGpp>, kPlain, kUnlocks, kRefusesOldText, kBelow, nullptr, nullptr},
};
// clang-format on

}  // namespace

const LiveEffect* liveEffectOf(PGTitleIndex effect) {
  for (const LiveEffect& row : kEffects)
    if (row.index == effect) return &row;
  return nullptr;
}
