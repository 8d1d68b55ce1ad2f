/*
 * Moves a path rigidly: the Craft motion is applied to the reference point alone, and the shift it
 * receives is added to every anchor and handle. The record's transform picks the motion. Segments
 * are changed in place, only after that motion has succeeded.
 */
#include "BroomDrivers.h"

#include "AIErrors.h"
#include "BroomToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/craft/CraftProcedures.h"

namespace {

int16_t broomResist() { return gBmTpp ? gBmTpp->resist : 0; }

}  // namespace

AIErr transRadialProc2_BmT(AIRealPoint* point, double radius, AIRealPoint offset) {
  return radialScale_CfT(point, craftStep_CfT(transRadialProc2_BmT, radius, offset, broomResist()));
}

AIErr transTwirlProc2_BmT(AIRealPoint* point, double radius, AIRealPoint offset) {
  return twirl_CfT(point, craftStep_CfT(transTwirlProc2_BmT, radius, offset, broomResist()));
}

int32_t transformPath_BmT(std::span<AIPathSegment> source, AIRealPoint reference) {
  if (!gBmTpp || source.size() < 2) return 0;
  const int16_t kind = gBmTpp->transform;
  const double radius = gBmTpp->radius;
  const AIRealPoint offset = craftOffset_CfT(kind);
  AIRealPoint moved = reference;
  AIErr status = kNoErr;
  if (kind == kCraftMove || kind == kCraftStepMove)
    status = radialMove_CfT(&moved, craftStep_CfT(nullptr, radius, offset, broomResist()));
  else if (kind == kCraftScale)
    status = transRadialProc2_BmT(&moved, radius, offset);
  else if (kind == kCraftTwirl)
    status = transTwirlProc2_BmT(&moved, radius, offset);
  // Outside the brush the path stays where it is.
  if (status) return 0;
  // A reference taken from (10, 20) to (13, 18) gives dh 3 and dv -2. A kind matched by no branch
  // above gives 0 and 0, yet the full count is returned.
  const double dh = double(moved.h) - reference.h, dv = double(moved.v) - reference.v;
  for (AIPathSegment& s : source)
    for (AIRealPoint* p : {&s.p, &s.in, &s.out})
      *p = {static_cast<AIReal>(p->h + dh), static_cast<AIReal>(p->v + dv)};
  return static_cast<int32_t>(source.size());
}
