/*
 * Turns the Craft record and the drag state into one motion, then works out the area that motion
 * can touch. The globals are read only while the motion is made; the area follows from the
 * finished step alone, so the motion has to come first.
 */
#include "CraftDrivers.h"

#include "CraftProcedures.h"
#include "CraftToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/BrushArea.h"
#include "tools/common/PieceLoop.h"

bool craftMotion_CfT(CraftMotion_CfT* motion) {
  if (!gCfTpp) return false;
  // Kinds 0 and 1 share the plain move and differ only in the offset craftOffset_CfT gives them.
  const int16_t kind = gCfTpp->transform;
  const CraftPointProc procedure = kind == kCraftScale   ? transRadialProc2_CfT
                                   : kind == kCraftTwirl ? transTwirlProc2_CfT
                                                         : transRadialProc_CfT;
  *motion = {kind, craftStep_CfT(procedure, gCfTpp->radius, craftOffset_CfT(kind), gCfTpp->resist)};
  return true;
}

PieceArea craftPieceArea_CfT(const CraftStep_CfT& step) {
  const AIRealRect area = brushArea(step.centre, step.radius);
  // Every point procedure leaves a point outside the brush's square.
  return {area, reachAround(area)};
}
