/*
 * Places a lens on the bounds of the whole art and sends the paths through the Lens tool's driver.
 * setupLensBounds has to come first, since it leaves the lens in the shared drag state and in
 * *size; lensArtTree then walks the art with that size. runLensEffect joins the two and keeps the
 * tools' own drag state.
 */
#include "LensEffectEngine.h"

#include <cmath>

#include "DistortionEffectLimits.h"
#include "DistortionEffectRun.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/lens/LensAreaDriver.h"

namespace {

bool inTable(int32_t kind) { return kind >= 0 && kind < kLensTransformCount; }

}  // namespace

AIErr setupLensBounds(const LensEffectParams* r, AIArtHandle art, AIRealPoint* size) {
  if (!inTable(r->transform)) return kNoErr;
  AIRealRect b;
  if (AIErr err = sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &b)) return err;
  AIReal w = b.right - b.left, h = b.top - b.bottom;
  // The offset is taken from the bounds' own width and height, before a diagonal can replace them:
  // bounds from 0 to 200 with a ratio of 0.25 put the centre at 100 + 50 = 150.
  g->areaCenter = {(b.left + b.right) / 2 + r->centerRatio.h * w, (b.top + b.bottom) / 2 + r->centerRatio.v * h};
  if (r->lensStyle != 0) {
    const AIRealPoint topLeft = {b.left, b.top}, bottomRight = {b.right, b.bottom};
    w = h = sAIRealMath->AIRealPointLength(&topLeft, &bottomRight);
  }
  *size = {r->sizeRatio.h * w, r->sizeRatio.v * h};
  // v grows upward, so the lower corner is found by subtracting.
  g->currentPoint = {g->areaCenter.h + size->h / 2, g->areaCenter.v - size->v / 2};
  return kNoErr;
}

AIErr lensArtTree(const LensEffectParams* r, AIArtHandle art, const AIRealPoint* size) {
  if (!inTable(r->transform) || r->transform == kLensOptical) return kNoErr;
  // A lens on a straight horizontal or vertical line has no area to work in.
  if (!(std::isfinite(size->h) && std::isfinite(size->v)) || size->h == 0 || size->v == 0) return kNoErr;
  const auto kind = static_cast<int16_t>(r->transform);
  const auto cycle = static_cast<int16_t>(r->twirlCycle);
  const auto route = [art](const AreaDriver& driver) {
    EffectRefit refit;
    refit.prepare = [] { return true; };
    // Held by address, so the walk has to finish before this call returns.
    refit.area = &driver;
    return walkEffectArt(art, refit);
  };
  return transformPath_LnT(route, kind, r->fishEyeAmount, r->lupeAmount, r->twirlAmount, cycle, *size);
}

AIErr runLensEffect(const LensEffectParams& record, AIArtHandle art, AIRealPoint* centre, AIRealPoint* size) {
  SavedDragState saved;
  if (AIErr err = setupLensBounds(&record, art, size)) return err;
  *centre = g->areaCenter;
  return lensArtTree(&record, art, size);
}
