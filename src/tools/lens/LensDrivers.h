// The Lens drivers: a drag step distorts a path inside the lens of areaSize
// centred on g->areaCenter. The optical kind takes its own copy of the path's
// segments (changed by the run) and answers the count of segments to write to
// the path, 0 leaving the path as it was; the others are area drivers.
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"
#include "LensProcedures.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/PieceLoop.h"

// The LensTransform kinds.
enum LensTransform : int16_t { kLensFishEye = 0, kLensLupe = 1, kLensTwirl = 2, kLensOptical = 3 };

// The area the lens works in: its centre plus and minus half the size,
// wherever the cursor is (an Option resize leaves it on any side).
AIRealRect lensArea_LnT(AIRealPoint centre, AIRealPoint areaSize);

// Whether the kind's amount leaves every point where it is.
bool isNeutralLens_LnT(int16_t kind, double fishEyeAmount, double lupeAmount, double twirlAmount);

// The optical kind: scales the whole path in place about reference; nothing
// when reference lies outside the lens or both amounts are 1. Other kinds
// write the path unchanged.
int32_t transformPath_ForOpt_LnT(std::span<AIPathSegment> source, const AIRealPoint* reference, int16_t kind,
                                 AIRealPoint opticalAmount, AIRealPoint areaSize);

// Kinds 0 to 2 as an area driver: the distortion set up once, on the host's
// thread (false: it leaves every path as it was: a neutral amount, the
// optical kind, a lens without width or height), then each path refit
// through lensRefit_LnT (any thread) with the area lensPieceArea_LnT answers.
struct LensDistortion_LnT {
  int16_t kind;
  LensPointProc procedure;
  double amount;
  int16_t cycle;
  AIRealPoint areaSize;
};
bool lensDistortion_LnT(int16_t kind, double fishEyeAmount, double lupeAmount, double twirlAmount, int16_t twirlCycle,
                        AIRealPoint areaSize, LensDistortion_LnT* distortion);
PieceArea lensPieceArea_LnT(AIRealPoint areaSize);

// The lens's step worked out here, once for all the paths.
inline auto lensRefit_LnT(const LensDistortion_LnT& d) {
  return RefitWith([kind = d.kind, step = lensStep_LnT(d.procedure, d.areaSize, d.amount, d.cycle)](
                       AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
    return transPointsOnBezier2_LnT(kind, step, pair, check, anchors);
  });
}
