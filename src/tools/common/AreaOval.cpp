/*
 * Puts a temporary ellipse of four curve segments into the current layer and takes it out again.
 * The caller's handle links the two calls: it is set as soon as the path exists, so an oval whose
 * later setup failed can still be disposed.
 */
#include "AreaOval.h"

#include "AIPath.h"
#include "framework/Suites.h"

namespace {

// The handle length of a quarter ellipse, times its half size.
constexpr double kQuarterHandle = 0.55229;

AIRealPoint at(AIRealPoint c, double dh, double dv) {
  return {static_cast<AIReal>(c.h + dh), static_cast<AIReal>(c.v + dv)};
}

}  // namespace

void drawAreaOval(AIArtHandle* art, AIRealPoint c, double rx, double ry) {
  *art = nullptr;
  AILayerHandle layer = nullptr;
  AIArtHandle group = nullptr, path = nullptr;
  if (sAILayer->GetCurrentLayer(&layer) || sAILayer->GetLayerGroup(layer, &group)) return;
  if (sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, group, &path)) return;
  *art = path;
  const double kx = kQuarterHandle * rx, ky = kQuarterHandle * ry;
  // Top, right, bottom, left. With rx 10 the top anchor's handles lie about 5.5 to either side of
  // it.
  const AIPathSegment oval[4] = {
      {at(c, 0, ry), at(c, -kx, ry), at(c, kx, ry), false},
      {at(c, rx, 0), at(c, rx, ky), at(c, rx, -ky), false},
      {at(c, 0, -ry), at(c, kx, -ry), at(c, -kx, -ry), false},
      {at(c, -rx, 0), at(c, -rx, -ky), at(c, -rx, ky), false},
  };
  if (sAIPath->SetPathSegments(path, 0, 4, oval)) return;
  ignoreError(sAIPath->SetPathClosed(path, true), DropReason::optional);
}

AIErr disposeAreaOval(AIArtHandle* art) {
  // Cleared before the call, so even a failed dispose leaves no handle behind.
  const AIArtHandle oval = *art;
  *art = nullptr;
  return oval ? sAIArt->DisposeArt(oval) : kNoErr;
}
