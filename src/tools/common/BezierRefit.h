// The refit of one Bezier piece under a tool's point procedure: the piece's
// anchors, handles and probes are mapped, the handles re-aimed along the mapped
// tangents, and the rebuilt curve compared with the mapped curve at a third and
// two thirds of the way. One member per tool; they differ in their early exit,
// tolerance, which straight pieces get handles, and the corner flags they set.
//
// Each takes (kind, procedure, pair, check, procedure arguments...): pair is two
// consecutive segments A, B that an accepted refit rewrites (A's anchor and out
// handle, B's in handle and anchor); check 0 accepts without comparing.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "AITypes.h"

// A point procedure's answer for a point outside the tool's area (left as it
// was); counted by the refit, never reported.
constexpr AIErr kOutsideToolAreaStatus = kx_fourcc("ooTa");
// The piece deviates: halve it and refit the halves.
constexpr AIErr kRefitSplitStatus = 3;
// A mapped point is not finite: the path must stay as it was.
constexpr AIErr kRefitNotFiniteStatus = kx_fourcc("!fin");

namespace piece_refit {

// A piece's probes, in the order the refit maps them: the start anchor, near
// it, its handle, the end anchor, near it, its handle, then the thirds.
enum Probe : int { kStart, kNearStartProbe, kStartHandle, kEnd, kNearEndProbe, kEndHandle, kThird1, kThird2, kProbes };

// What mapping a probe answered: 0, kRefitNotFiniteStatus or the procedure's
// error; a point outside the tool's area is counted, never an error.
struct MappedProbe {
  AIRealPoint point;
  AIErr status = kNoErr;
  bool outside = false;
};

// A piece's anchors as mapped before its refit (halving a piece keeps its
// ends, and a piece starts where the one before ended): a refit maps only
// those not known, and answers with those it knows after.
struct PieceAnchors {
  MappedProbe start;
  MappedProbe end;
  bool startKnown = false;
  bool endKnown = false;
};

}  // namespace piece_refit

using WarpPointProc KX_NODISCARD = AIErr (*)(AIRealPoint* point, double width, AIRealPoint offset,
                                             uint8_t perspective_f);
using WavePointProc KX_NODISCARD = AIErr (*)(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
using LensPointProc KX_NODISCARD = AIErr (*)(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle);
using CraftPointProc KX_NODISCARD = AIErr (*)(AIRealPoint* point, double radius, AIRealPoint offset);
struct LensStep_LnT;
struct CraftStep_CfT;

// Each answers 0 (accepted, or nothing to do), kRefitSplitStatus,
// kRefitNotFiniteStatus, or the procedure's own error (the pair untouched).
[[nodiscard]] AIErr transPointsOnBezier2_WpT(int16_t kind, WarpPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transPointsOnBezier2_WvT(int16_t kind, WavePointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double halfWidth, AIRealPoint offset, double cycle);
// Straight pieces get handles only at anchors inside the area rectangle beside
// g->currentPoint (g->currentPoint is its bottom right corner).
[[nodiscard]] AIErr transPointsOnBezier2_LnT(int16_t kind, LensPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               AIRealPoint areaSize, double amount, int16_t cycle);
// Straight pieces get handles only at anchors closer than radius to the craft
// centre (g->currentPoint with g->centerIsCurrent_f, else g->downPoint).
[[nodiscard]] AIErr transPointsOnBezier2_CfT(int16_t kind, CraftPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double radius, AIRealPoint offset);

// The Lens and Craft refits given the piece's anchors known beforehand, with
// their step worked out once for every piece (lensStep_LnT, craftStep_CfT).
[[nodiscard]] AIErr transPointsOnBezier2_LnT(int16_t kind, const LensStep_LnT& step, AIPathSegment pair[2], uint8_t check,
                               piece_refit::PieceAnchors& anchors);
[[nodiscard]] AIErr transPointsOnBezier2_CfT(int16_t kind, const CraftStep_CfT& step, AIPathSegment pair[2], uint8_t check,
                               piece_refit::PieceAnchors& anchors);
