// The Craft driver: a drag step pushes, scales or twirls the parts of a path
// inside the brush (the Craft record's kind, radius and falloff), an area
// driver: the motion set up once from the record and the drag state, on the
// host's thread (false: no record), then each path refit through
// craftRefit_CfT (any thread) with the area craftPieceArea_CfT answers.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "AITypes.h"
#include "CraftProcedures.h"
#include "tools/common/AreaDriverRun.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/PieceLoop.h"

struct CraftMotion_CfT {
  int16_t kind;
  CraftStep_CfT step;
};
bool craftMotion_CfT(CraftMotion_CfT* motion);
PieceArea craftPieceArea_CfT(const CraftStep_CfT& step);

// The step reaches the workers as a value: craftMotion_CfT read the globals.
inline auto craftRefit_CfT(const CraftMotion_CfT& m) {
  return RefitWith([kind = m.kind, step = m.step](AIPathSegment pair[2], uint8_t check,
                                                  piece_refit::PieceAnchors& anchors) {
    return transPointsOnBezier2_CfT(kind, step, pair, check, anchors);
  });
}

// The driver: transforms paths with the Craft record's kind, the drag step's
// or a trace copy's, by handing the record's area driver to route (the area
// route over them, tools/common/AreaDriverRun.h); without a record, 0 and
// nothing run.
template <class Route>
[[nodiscard]] AIErr transformPath2_CfT(Route&& route) {
  CraftMotion_CfT motion;
  if (!craftMotion_CfT(&motion)) return kNoErr;
  const auto refit = craftRefit_CfT(motion);
  AreaDriver driver;
  driver.area = craftPieceArea_CfT(motion.step);
  driver.pieces = &refit;
  return route(static_cast<const AreaDriver&>(driver));
}
