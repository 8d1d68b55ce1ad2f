/*
 * Turns the Generation working record into an action's parameters and back. kGenerationAction
 * gathers the labels, keys, conversions and the release and apply calls, and the public functions
 * pass it to the shared action code. The spacing's meaning depends on its style, so the style is
 * recorded beside it and read back before it.
 */
#include "GenerationAction.h"

#include "GenerationLiveObjects.h"
#include "GenerationPGLimits.h"
#include "GenerationPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/SpacingActionKeys.h"
#include "livegroups/common/EffectAction.h"

const char* const generationActStr[9] = {
    "Live Generation", "Total: ",          "Space: ",    "Recurrent Rate: ", "Angle: ",
    "Angle Increase: ", "Stacking: ",      "Above",      "Below",
};

namespace {

constexpr ActionParamKeyID kCopyNum = kActionFourCC("cpyN");
constexpr ActionParamKeyID kMoveStyle = kActionFourCC("mvSt");
constexpr ActionParamKeyID kMove = kActionFourCC("move");
constexpr ActionParamKeyID kSizeRatio = kActionFourCC("sizR");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kRotRatio = kActionFourCC("rotR");
constexpr ActionParamKeyID kStacking = kActionFourCC("styl");

// Index of "Above" in generationActStr; "Below" must follow it directly.
constexpr int kStackingNames = 7;

// The last number is the label's index in generationActStr; the style of the spacing has no label
// and carries -1.
constexpr ActionKey kGenerationKeys[] = {
    {kCopyNum, kActionIntegerType, 1},  {kMoveStyle, kActionIntegerType, -1}, {kMove, kActionRealType, 2},
    {kSizeRatio, kActionRealType, 3},   {kAngle, kActionRealType, 4},         {kRotRatio, kActionRealType, 5},
    {kStacking, kActionEnumType, 6},
};

[[nodiscard]] AIErr storeGeneration(AIActionParamValueRef value) {
  const GenerationPGParams& r = *gGenGpp;
  ActionParamWriter out(value);
  out.integer(kCopyNum, r.copyNum);
  out.integer(kMoveStyle, r.moveStyle);
  storeSpacing(out, kMove, r.moveStyle, r.move);
  out.percent(kSizeRatio, r.sizeRatio);
  out.angle(kAngle, r.angle);
  out.angle(kRotRatio, r.rotRatio);
  // Folded to 0 or 1 because it serves as both index and recorded value: a paintOrder of 5 gives
  // entry 8 and the value 1.
  const int32_t below = r.paintOrder != 0;
  out.choice(kStacking, generationActStr[kStackingNames + below], below);
  return out.result();
}

[[nodiscard]] AIErr readGeneration(AIActionParamValueRef value) {
  // storeGeneration reads through this same global, so it is set before the first value comes in.
  gGenGpp = static_cast<GenerationPGParams*>(g->pgParams[pgBlockIndex[kPGGeneration]]);
  GenerationPGParams& r = *gGenGpp;
  const ActionParamReader in(value);
  if (AIErr err = in.integer(kCopyNum, kGenerationCopyRange, r.copyNum)) return err;
  if (AIErr err = readSpacingStyle(in, kMoveStyle, r.moveStyle)) return err;
  // Has to follow the style, which it is given: the other way round, the new spacing would be
  // judged by the record's old style.
  if (AIErr err = readSpacing(in, kMove, r.moveStyle, kGenerationMoveRanges, r.move)) return err;
  if (AIErr err = in.percent(kSizeRatio, kGenerationSizeRatioRange, r.sizeRatio)) return err;
  if (AIErr err = in.angle(kAngle, kGenerationAngleRange, r.angle)) return err;
  if (AIErr err = in.angle(kRotRatio, kGenerationRotRatioRange, r.rotRatio)) return err;
  return in.choice(kStacking, 2, 1, r.paintOrder);
}

// Filled by position: store before read, release before apply.
const EffectAction kGenerationAction = {
    "KdX4_Generation_Action", kActionGeneration, generationActStr, kGenerationKeys, storeGeneration, readGeneration,
    releaseGeneration,        applyGeneration,
};

}  // namespace

AIErr registerAction_Gen(SPInterfaceMessage* message) { return registerEffectAction(kGenerationAction, message); }

AIErr storeActionParams_Gen(SPPluginRef) { return storeEffectAction(kGenerationAction); }

AIErr doAction_Gen(DoActionMessage* message) { return playEffectAction(kGenerationAction, message); }
