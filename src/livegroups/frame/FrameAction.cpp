/*
 * Describes the Frame effect to the shared action code, which registers, records and plays it. The
 * description joins a key table, the texts shown for the keys, a pair of functions that move the
 * working record to and from an action's values, and Frame's own release and apply. storeFrame and
 * readFrame must agree on each key, its type and its unit, since one reads what the other wrote.
 */
#include "FrameAction.h"

#include "FrameLiveObjects.h"
#include "FramePGLimits.h"
#include "FramePGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/SpacingActionKeys.h"
#include "livegroups/common/EffectAction.h"

const char* const frameActStr[11] = {
    "Live Frame",     "Side H: ",      "Side V: ",         "Keep Angle: ", "Sides Space: ",    "Corner Space: ",
    "Corner Offset: ", "Draw at Corner: ", "Cycling: ",   "Clockwise",    "Counterclockwise",
};

namespace {

// These codes identify the values inside saved actions, so changing one cuts off the actions
// already recorded with it.
constexpr ActionParamKeyID kHrzCopy = kActionFourCC("hCpy");
constexpr ActionParamKeyID kVrtCopy = kActionFourCC("vCpy");
constexpr ActionParamKeyID kKeepAngle = kActionFourCC("kpAg");
constexpr ActionParamKeyID kMoveStyle = kActionFourCC("mvSt");
constexpr ActionParamKeyID kMove = kActionFourCC("move");
constexpr ActionParamKeyID kCornerMove = kActionFourCC("cMov");
constexpr ActionParamKeyID kStyleRatio = kActionFourCC("styl");
constexpr ActionParamKeyID kCornerArrange = kActionFourCC("cnAr");
constexpr ActionParamKeyID kRoundStyle = kActionFourCC("rund");

// Index in frameActStr of the first cycling name; the second follows directly.
constexpr int kCyclingNames = 9;

// The third member is the key's label in frameActStr, so kMove with 4 shows "Sides Space: ". The
// spacing style has -1, having no label of its own.
constexpr ActionKey kFrameKeys[] = {
    {kHrzCopy, kActionIntegerType, 1},     {kVrtCopy, kActionIntegerType, 2},    {kKeepAngle, kActionBooleanType, 3},
    {kMoveStyle, kActionIntegerType, -1},  {kMove, kActionRealType, 4},          {kCornerMove, kActionRealType, 5},
    {kStyleRatio, kActionRealType, 6},     {kCornerArrange, kActionBooleanType, 7}, {kRoundStyle, kActionEnumType, 8},
};

[[nodiscard]] AIErr storeFrame(AIActionParamValueRef value) {
  const FramePGParams& r = *gFraGpp;
  ActionParamWriter out(value);
  out.integer(kHrzCopy, r.hrzCopy);
  out.integer(kVrtCopy, r.vrtCopy);
  out.flag(kKeepAngle, r.keepAngle_f);
  out.integer(kMoveStyle, r.moveStyle);
  // The style goes along with both spacings because the same field is a fraction of the piece's
  // size in one style and a length in the other.
  storeSpacing(out, kMove, r.moveStyle, r.move);
  storeSpacing(out, kCornerMove, r.moveStyle, r.cornerMove);
  out.percent(kStyleRatio, r.styleRatio);
  out.flag(kCornerArrange, r.cornerArrange_f);
  // Gives 0 or 1 to step from the first cycling name to the second: 9 for clockwise, 10 for
  // anything else.
  const int32_t counterclockwise = r.roundStyle != kFrameClockwise;
  out.choice(kRoundStyle, frameActStr[kCyclingNames + counterclockwise], r.roundStyle);
  return out.result();
}

[[nodiscard]] AIErr readFrame(AIActionParamValueRef value) {
  // Playback may start from any state, so gFraGpp is pointed at Frame's own record before a field
  // is written.
  gFraGpp = static_cast<FramePGParams*>(g->pgParams[pgBlockIndex[kPGFrame]]);
  FramePGParams& r = *gFraGpp;
  const ActionParamReader in(value);
  if (AIErr err = in.integer(kHrzCopy, kFrameCopyRange, r.hrzCopy)) return err;
  if (AIErr err = in.integer(kVrtCopy, kFrameCopyRange, r.vrtCopy)) return err;
  if (AIErr err = in.flag(kKeepAngle, r.keepAngle_f)) return err;
  // Must come before the two spacings, whose unit and range depend on the style just read. An
  // error at any step returns at once, and fields read earlier keep their new values.
  if (AIErr err = readSpacingStyle(in, kMoveStyle, r.moveStyle)) return err;
  if (AIErr err = readSpacing(in, kMove, r.moveStyle, kFrameMoveRanges, r.move)) return err;
  if (AIErr err = readSpacing(in, kCornerMove, r.moveStyle, kFrameMoveRanges, r.cornerMove)) return err;
  if (AIErr err = in.percent(kStyleRatio, kFrameStyleRatioRange, r.styleRatio)) return err;
  if (AIErr err = in.flag(kCornerArrange, r.cornerArrange_f)) return err;
  return in.choice(kRoundStyle, 2, kFrameCounterclockwise, r.roundStyle);
}

const EffectAction kFrameAction = {
    "KdX4_Frame_Action", kActionFrame, frameActStr, kFrameKeys, storeFrame, readFrame, releaseFrame, applyFrame,
};

}  // namespace

AIErr registerAction_Fra(SPInterfaceMessage* message) { return registerEffectAction(kFrameAction, message); }

AIErr storeActionParams_Fra(SPPluginRef) { return storeEffectAction(kFrameAction); }

AIErr doAction_Fra(DoActionMessage* message) { return playEffectAction(kFrameAction, message); }
