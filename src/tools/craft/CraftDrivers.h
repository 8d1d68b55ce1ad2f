// The Craft driver: a drag step pushes, scales or twirls the parts of a path
// inside the brush (the Craft record's kind, radius and falloff), rebuilt
// into g->segmentBuffer. It takes its own copy of the path's segments
// (changed by the run) and answers the count to write, 0 leaving the path.
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/PieceLoop.h"

int32_t transformPath2_CfT(std::span<AIPathSegment> source, bool closed);

// The same split for a drag step's paths: the motion set up once from the
// record, on the host's thread (false: no record), then each path refit
// through craftRefit_CfT (any thread) with the area craftPieceArea_CfT
// answers.
struct CraftMotion_CfT {
  int16_t kind;
  CraftPointProc procedure;
  double radius;
  AIRealPoint offset;
};
bool craftMotion_CfT(CraftMotion_CfT* motion);
PieceArea craftPieceArea_CfT(double radius);

inline auto craftRefit_CfT(const CraftMotion_CfT& m) {
  return RefitWith([m](AIPathSegment pair[2], uint8_t check) {
    return transPointsOnBezier2_CfT(m.kind, m.procedure, pair, check, m.radius, m.offset);
  });
}
