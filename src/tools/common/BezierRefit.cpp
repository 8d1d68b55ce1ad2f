/*
 * Packs a tool's point procedure and its arguments into a member object and hands that to the
 * shared refitPiece, which does the actual work. The Lens and Craft refits come in two forms: one
 * builds its step for a single call, the other takes a step built beforehand together with the
 * anchors already mapped, which spares a loop over many pieces the repeated work.
 */
#include "BezierRefit.h"

#include "RefitMembers.h"

using namespace piece_refit;

AIErr transPointsOnBezier2_WpT(int16_t kind, WarpPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double width, AIRealPoint offset, uint8_t perspective_f) {
  return refitPiece(WarpMember{{}, kind, procedure, width, offset, perspective_f}, pair, check);
}

AIErr transPointsOnBezier2_WvT(int16_t kind, WavePointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double halfWidth, AIRealPoint offset, double cycle) {
  return refitPiece(WaveMember{{}, kind, procedure, halfWidth, offset, cycle}, pair, check);
}

AIErr transPointsOnBezier2_LnT(int16_t kind, LensPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               AIRealPoint areaSize, double amount, int16_t cycle) {
  // The member holds only the address of step, so step has to live until refitPiece returns.
  const LensStep_LnT step = lensStep_LnT(procedure, areaSize, amount, cycle);
  return refitPiece(LensMember{{}, kind, &step}, pair, check);
}

AIErr transPointsOnBezier2_CfT(int16_t kind, CraftPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double radius, AIRealPoint offset) {
  // The resist is read anew on each call here; the overload with a ready step uses whatever its
  // caller built in.
  const CraftStep_CfT step = craftStep_CfT(procedure, radius, offset, craftResist_CfT());
  return refitPiece(CraftMember{{}, kind, &step}, pair, check);
}

AIErr transPointsOnBezier2_LnT(int16_t kind, const LensStep_LnT& step, AIPathSegment pair[2], uint8_t check,
                               PieceAnchors& anchors) {
  return refitPiece(LensMember{{}, kind, &step}, pair, check, &anchors);
}

AIErr transPointsOnBezier2_CfT(int16_t kind, const CraftStep_CfT& step, AIPathSegment pair[2], uint8_t check,
                               PieceAnchors& anchors) {
  return refitPiece(CraftMember{{}, kind, &step}, pair, check, &anchors);
}
