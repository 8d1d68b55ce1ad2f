#include "CraftDrivers.h"

#include "CraftProcedures.h"
#include "CraftToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/BrushArea.h"
#include "tools/common/PieceLoop.h"

int32_t transformPath2_CfT(std::span<AIPathSegment> source, bool closed) {
  if (!gCfTpp || !g->segmentBuffer) return 0;
  const int16_t kind = gCfTpp->transform;
  const double radius = gCfTpp->radius;
  const AIRealPoint offset = craftOffset_CfT(kind);
  const CraftPointProc procedure = kind == kCraftScale   ? transRadialProc2_CfT
                                   : kind == kCraftTwirl ? transTwirlProc2_CfT
                                                         : transRadialProc_CfT;
  const AIRealRect area = brushArea(craftCentre_CfT(), radius);
  auto refit = RefitWith([&](AIPathSegment pair[2], uint8_t check) {
    return transPointsOnBezier2_CfT(kind, procedure, pair, check, radius, offset);
  });
  return refitPath(source, closed, g->segmentBuffer, refit, &area);
}
