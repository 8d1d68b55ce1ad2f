/*
 * Turns the Galaxy working record into an action's parameters and back, so that a recorded action
 * can rebuild the same spirals. kGalaxyAction ties the labels, the keys and the two conversion
 * functions to the release and apply calls, and the public functions hand that one table to the
 * shared action code. storeGalaxy and readGalaxy must agree on each key and its kind of value.
 * Both work through gGalGpp, which readGalaxy points at the record itself and storeGalaxy expects
 * to find set.
 */
#include "GalaxyAction.h"

#include <climits>

#include "GalaxyLiveObjects.h"
#include "GalaxyPGLimits.h"
#include "GalaxyPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

// Positions carry the meaning: kGalaxyKeys refers to labels 1 to 16 by number and storeGalaxy
// takes the stacking names from 17 and 18, so an entry inserted or moved shifts the texts of those
// after it.
const char* const galaxyActStr[19] = {
    "Live Galaxy",      "Total Branches: ",   "Radial Deviation: ", "Total per Branch: ", "Kink: ",
    "Branch Twist: ",   "Twist Deviation: ",  "Keep Angle: ",       "Core Radius: ",      "Core Deviation: ",
    "Show Center Mark: ", "Spread: ",         "Spread Deviation: ", "Shrink/Grow: ",      "Size Deviation: ",
    "Stacking: ",       "Same Sequence: ",    "Above",              "Below",
};

namespace {

// A recorded action holds its values under these codes, so a changed code would no longer match
// what was recorded before. They must also stay distinct from one another.
constexpr ActionParamKeyID kBranches = kActionFourCC("cpNm");
constexpr ActionParamKeyID kRndAngle = kActionFourCC("rAng");
constexpr ActionParamKeyID kCopies = kActionFourCC("sgNm");
constexpr ActionParamKeyID kKink = kActionFourCC("segR");
constexpr ActionParamKeyID kTwist = kActionFourCC("sAng");
constexpr ActionParamKeyID kTwistDeviation = kActionFourCC("sAgR");
constexpr ActionParamKeyID kKeepAngle = kActionFourCC("kpAg");
constexpr ActionParamKeyID kMinRadius = kActionFourCC("mnRd");
constexpr ActionParamKeyID kMinRadiusRange = kActionFourCC("nRdR");
constexpr ActionParamKeyID kCrossHairs = kActionFourCC("crsH");
constexpr ActionParamKeyID kMaxRadius = kActionFourCC("mxRd");
constexpr ActionParamKeyID kMaxRadiusRange = kActionFourCC("xRdR");
constexpr ActionParamKeyID kPerspective = kActionFourCC("pers");
constexpr ActionParamKeyID kRndSize = kActionFourCC("rSiz");
constexpr ActionParamKeyID kStacking = kActionFourCC("styl");
constexpr ActionParamKeyID kSameSequence = kActionFourCC("rRnd");
constexpr ActionParamKeyID kSeed = kActionFourCC("seed");

// The whole int32_t range, because a seed may be negative (the default is -1) and no value is out
// of bounds.
constexpr IntRange kAnySeed = {INT32_MIN, INT32_MAX};

// Each row gives a key, its type and its label's index in galaxyActStr: the 4 of kKink leads to
// "Kink: ". The seed has no label there and carries -1.
constexpr ActionKey kGalaxyKeys[] = {
    {kBranches, kActionIntegerType, 1},      {kRndAngle, kActionRealType, 2},       {kCopies, kActionIntegerType, 3},
    {kKink, kActionRealType, 4},             {kTwist, kActionRealType, 5},          {kTwistDeviation, kActionRealType, 6},
    {kKeepAngle, kActionBooleanType, 7},     {kMinRadius, kActionRealType, 8},      {kMinRadiusRange, kActionRealType, 9},
    {kCrossHairs, kActionBooleanType, 10},   {kMaxRadius, kActionRealType, 11},     {kMaxRadiusRange, kActionRealType, 12},
    {kPerspective, kActionRealType, 13},     {kRndSize, kActionRealType, 14},       {kStacking, kActionEnumType, 15},
    {kSameSequence, kActionBooleanType, 16}, {kSeed, kActionIntegerType, -1},
};

// The single calls are not checked one by one; the writer's result at the end is the only answer.
[[nodiscard]] AIErr storeGalaxy(AIActionParamValueRef value) {
  const GalaxyPGParams& r = *gGalGpp;
  ActionParamWriter out(value);
  out.integer(kBranches, r.countPerRound);
  out.angle(kRndAngle, r.rndAngle);
  out.integer(kCopies, r.segmentNum);
  out.angle(kKink, r.segRotRange);
  out.angle(kTwist, r.twistAngle);
  out.angle(kTwistDeviation, r.twistAngleRange);
  out.flag(kKeepAngle, r.keepAngle_f);
  out.distance(kMinRadius, r.minRadius);
  out.distance(kMinRadiusRange, r.minRadiusRange);
  out.flag(kCrossHairs, r.crossHairs_f);
  out.distance(kMaxRadius, r.maxRadius);
  out.distance(kMaxRadiusRange, r.maxRadiusRange);
  out.percent(kPerspective, r.perspective);
  out.percent(kRndSize, r.rndSize);
  const bool above = r.paintOrder == kGalaxyAbove;
  // Any paintOrder but 0 gets the name "Below", yet the number itself goes out unchanged: 3 is
  // recorded with entry 18 and the value 3.
  out.choice(kStacking, galaxyActStr[kGalaxyStackingNames + (above ? 0 : 1)], r.paintOrder);
  out.flag(kSameSequence, r.reProRandom_f);
  out.integer(kSeed, r.seed);
  return out.result();
}

// A stacking is any number from 0: 0 above, the others below.
[[nodiscard]] AIErr readStacking(const ActionParamReader& in, int32_t& field) { return in.choice(kStacking, INT32_MAX, 0, field); }

// Stops at the first error, so the fields read before it already hold the action's values while
// those after it keep what they had.
[[nodiscard]] AIErr readGalaxy(AIActionParamValueRef value) {
  // Points the global at the working record before anything is read, so the values land where the
  // panel's settings are kept and a later storeGalaxy sees them too.
  gGalGpp = static_cast<GalaxyPGParams*>(g->pgParams[pgBlockIndex[kPGGalaxy]]);
  GalaxyPGParams& r = *gGalGpp;
  const ActionParamReader in(value);
  if (AIErr err = in.integer(kBranches, kGalaxyBranchRange, r.countPerRound)) return err;
  if (AIErr err = in.angle(kRndAngle, kGalaxyDeviationAngleRange, r.rndAngle)) return err;
  if (AIErr err = in.integer(kCopies, kGalaxyCopyRange, r.segmentNum)) return err;
  if (AIErr err = in.angle(kKink, kGalaxyTurnDeviationRange, r.segRotRange)) return err;
  if (AIErr err = in.angle(kTwist, kGalaxyTwistRange, r.twistAngle)) return err;
  if (AIErr err = in.angle(kTwistDeviation, kGalaxyTurnDeviationRange, r.twistAngleRange)) return err;
  if (AIErr err = in.flag(kKeepAngle, r.keepAngle_f)) return err;
  if (AIErr err = in.distance(kMinRadius, kGalaxyRadiusRange, r.minRadius)) return err;
  if (AIErr err = in.distance(kMinRadiusRange, kGalaxyDeviationRange, r.minRadiusRange)) return err;
  if (AIErr err = in.flag(kCrossHairs, r.crossHairs_f)) return err;
  if (AIErr err = in.distance(kMaxRadius, kGalaxyRadiusRange, r.maxRadius)) return err;
  if (AIErr err = in.distance(kMaxRadiusRange, kGalaxyDeviationRange, r.maxRadiusRange)) return err;
  // The range is in fractions like the field: its ends of -40 and 40 are -4000 and 4000 percent.
  if (AIErr err = in.percent(kPerspective, kGalaxyPerspectiveRange, r.perspective)) return err;
  if (AIErr err = in.percent(kRndSize, kGalaxySizeDeviationRange, r.rndSize)) return err;
  if (AIErr err = readStacking(in, r.paintOrder)) return err;
  if (AIErr err = in.flag(kSameSequence, r.reProRandom_f)) return err;
  return in.integer(kSeed, kAnySeed, r.seed);
}

// Filled by position, so the order counts: store before read, then release before apply.
const EffectAction kGalaxyAction = {
    "KdX4_Galaxy_Action", kActionGalaxy, galaxyActStr, kGalaxyKeys, storeGalaxy, readGalaxy, releaseGalaxy,
    applyGalaxy,
};

}  // namespace

AIErr registerAction_Gal(SPInterfaceMessage* message) { return registerEffectAction(kGalaxyAction, message); }

// The plug-in reference goes unused; the signature is that of the callback GalaxyPGCtrlr passes to
// its base class.
AIErr storeActionParams_Gal(SPPluginRef) { return storeEffectAction(kGalaxyAction); }

AIErr doAction_Gal(DoActionMessage* message) { return playEffectAction(kGalaxyAction, message); }
