#include "LiveEffect.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/border/BorderGenerator.h"
#include "livegroups/border/BorderPGBlock.h"
#include "livegroups/border/BorderPGParams.h"
#include "livegroups/circle/CirclePGParams.h"
#include "livegroups/cutout/CutoutGenerator.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/cutout/CutoutPGParams.h"
#include "livegroups/emboss/EmbossGenerator.h"
#include "livegroups/emboss/EmbossPGBlock.h"
#include "livegroups/emboss/EmbossPGParams.h"
#include "livegroups/explosion/ExplosionPGParams.h"
#include "livegroups/frame/FramePGParams.h"
#include "livegroups/galaxy/GalaxyPGParams.h"
#include "livegroups/generation/GenerationPGParams.h"
#include "livegroups/neon/NeonGenerator.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "livegroups/neon/NeonPGParams.h"
#include "livegroups/reflections/ReflectionsPGParams.h"
#include "livegroups/shadow/ShadowGenerator.h"
#include "livegroups/shadow/ShadowPGBlock.h"
#include "livegroups/shadow/ShadowPGParams.h"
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
    {kPGBorder, sizeof(BorderPGParams), workingRecordOf<&gBorGpp>, &kBorderPGDefaults, kOldText, kUnlocks, kTakesOldText, kIntoWork, nullptr, generateBorder},
    {kPGCircle, sizeof(CirclePGParams), workingRecordOf<&gCirGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGCutout, sizeof(CutoutPGParams), workingRecordOf<&gCutGpp>, &kCutoutPGDefaults, kPlain, kKeepsLock, kTakesOldText, kBelow, nullptr, generateCutout},
    {kPGEmboss, sizeof(EmbossPGParams), workingRecordOf<&gEmbGpp>, &kEmbossPGDefaults, kPlain, kKeepsLock, kTakesOldText, kBelow, nullptr, generateEmboss},
    {kPGExplosion, sizeof(ExplosionPGParams), workingRecordOf<&gExpGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGFrame, sizeof(FramePGParams), workingRecordOf<&gFraGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGGalaxy, sizeof(GalaxyPGParams), workingRecordOf<&gGalGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGGeneration, sizeof(GenerationPGParams), workingRecordOf<&gGenGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGNeon, sizeof(NeonPGParams), workingRecordOf<&gNeoGpp>, &kNeonPGDefaults, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, generateNeon},
    {kPGReflections, sizeof(ReflectionsPGParams), workingRecordOf<&gRefGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kKept, nullptr, nullptr},
    {kPGShadow, sizeof(ShadowPGParams), workingRecordOf<&gShaGpp>, &kShadowPGDefaults, kOldTextOnce, kUnlocks, kTakesOldText, kBelow, nullptr, generateShadow},
    {kPGTiling, sizeof(TilingPGParams), workingRecordOf<&gTilGpp>, nullptr, kPlain, kUnlocks, kTakesOldText, kBelow, nullptr, nullptr},
    {kPGTrail, sizeof(TrailPGParams), workingRecordOf<&gTraGpp>, nullptr, kPlain, kUnlocks, kRefusesOldText, kBelow, nullptr, nullptr},
};
// clang-format on

}  // namespace

const LiveEffect* liveEffectOf(PGTitleIndex effect) {
  for (const LiveEffect& row : kEffects)
    if (row.index == effect) return &row;
  return nullptr;
}
