/*
 * Rejects numbers that overflow the build's real type, whether given singly, as a matrix or as an
 * art's bounds, all through one loop.
 */
#include "FiniteExtents.h"

#include <cmath>

#include "framework/Suites.h"

AIErr checkFinite(std::initializer_list<double> values) {
  // The cast comes first: 1e39 is finite as a double but infinite as a single-precision real.
  for (double v : values)
    if (!std::isfinite(static_cast<AIReal>(v))) return kBadParameterErr;
  return kNoErr;
}

AIErr checkFiniteMatrix(const AIRealMatrix& m) { return checkFinite({m.a, m.b, m.c, m.d, m.tx, m.ty}); }

AIErr checkSourceExtents(AIArtHandle art) {
  AIRealRect b{};
  if (AIErr err = sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &b)) return err;
  // In the build's reals, as the generators work them out.
  return checkFinite({b.left, b.right, b.top, b.bottom, b.right - b.left, b.top - b.bottom, (b.left + b.right) / 2,
                      (b.top + b.bottom) / 2});
}
