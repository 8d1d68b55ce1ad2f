// A 3D record at a kind's defaults with its derived fields filled for given
// bounds, as a transform fills them before mapping a point.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"

#include "threed/_3DKindTransforms.h"
#include "threed/_3DMath.h"
#include "threed/_3DTDerived.h"
#include "threed/_3DTFilterBlock.h"
#include "threed/_3DTKindTables.h"

inline _3DTFilterParams defaultRecord(int16_t kind) {
  _3DTFilterParams r{};
  std::snprintf(r.header.fileName, sizeof r.header.fileName, "%s", g3DFTPresetFileName[kind]);
  initParms(&r, kind);
  return r;
}

// Radians, matrices and bounds (as the paths table would give them), then the
// kind's set-up; answers the set-up's. Needs the started core's globals.
[[nodiscard]] inline AIErr prepare(_3DTFilterParams& r, const AIRealRect& bounds) {
  const AIRealRect kept = g->pathsInfo.bounds;
  g->pathsInfo.bounds = bounds;
  setInnerParms(&r);
  g->pathsInfo.bounds = kept;
  return setupOfKind_3DT(r.whatEffect, r.whichRot)(&r);
}

// The point relative to the core mapped by the kind's procedure (no view).
inline AIReal3DPoint shaped(const _3DTFilterParams& r, double x, double y, AIErr* err = nullptr) {
  AIReal3DPoint q = {x, y, 0};
  AIErr answer = r.pointProc(&r, &q);
  if (err) *err = answer;
  return q;
}
