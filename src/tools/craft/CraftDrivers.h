// The Craft driver: a drag step pushes, scales or twirls the parts of a path
// inside the brush (the Craft record's kind, radius and falloff), an area
// driver: the motion set up once from the record, on the host's thread
// (false: no record), then each path refit through craftRefit_CfT (any
// thread) with the area craftPieceArea_CfT answers.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "AITypes.h"
#include "tools/common/AreaDriverRun.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/PieceLoop.h"

struct CraftMotion_CfT {
  int16_t kind;
  CraftPointProc procedure;
  double radius;
  AIRealPoint offset;
};
bool craftMotion_CfT(CraftMotion_CfT* motion);
PieceArea craftPieceArea_CfT(double radius);

inline auto craftRefit_CfT(const CraftMotion_CfT& m) {
  return RefitWith([m](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
    return transPointsOnBezier2_CfT(m.kind, m.procedure, pair, check, m.radius, m.offset, anchors);
  });
}

// Answers run(driver) with the record's area driver (the drag step's and a
// trace copy's); without a record, 0 and nothing run.
template <class Run>
[[nodiscard]] AIErr withCraftDriver_CfT(Run&& run) {
  CraftMotion_CfT motion;
  if (!craftMotion_CfT(&motion)) return kNoErr;
  const auto refit = craftRefit_CfT(motion);
  AreaDriver driver;
  driver.area = craftPieceArea_CfT(motion.radius);
  driver.pieces = &refit;
  return run(static_cast<const AreaDriver&>(driver));
}
