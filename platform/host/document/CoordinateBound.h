// A bound on the magnitude of every coordinate of a path, anchors and handles,
// kept with its geometry so that the check before a transform reads one number
// a path (ArtGeometry.cpp) and reads the points only when the bound comes near
// the largest real. It is derived from the segments: never saved, never
// compared (RecordFields.h). It holds while its stamp is the stamp of the
// value it is kept in (CopyOnWrite.h), so a change that keeps no new bound
// leaves the path with none, and a copy made to be changed starts with none.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "AITypes.h"

namespace kxhost::doc {

struct CoordinateBound {
  AIReal most = std::numeric_limits<AIReal>::infinity();
  uint32_t stamp = 0;
};

// The largest magnitude of the segments' coordinates, anchors and handles;
// infinity when one is not finite, so that the check before a write and the
// bound it keeps take one pass.
inline AIReal largestCoordinate(const AIPathSegment* segments, size_t count) {
  // A lane for each of a segment's six reals, so that they are gathered side
  // by side rather than one after another: the largest magnitude, and a sum
  // of x - x, which is 0 for a finite x, NaN otherwise, and stays NaN.
  struct Lane {
    AIReal most = 0, spread = 0;
    void add(AIReal x) {
      most = std::max(most, std::fabs(x));
      spread += x - x;
    }
  };
  Lane ph, pv, inh, inv, outh, outv;
  for (size_t i = 0; i < count; ++i) {
    const AIPathSegment& s = segments[i];
    ph.add(s.p.h);
    pv.add(s.p.v);
    inh.add(s.in.h);
    inv.add(s.in.v);
    outh.add(s.out.h);
    outv.add(s.out.v);
  }
  if (ph.spread + pv.spread + inh.spread + inv.spread + outh.spread + outv.spread != 0)
    return std::numeric_limits<AIReal>::infinity();
  return std::max({ph.most, pv.most, inh.most, inv.most, outh.most, outv.most});
}

// No coordinate that apply (Matrix.h) makes of coordinates within bound is
// larger in magnitude: the matrix's reach, raised past the rounding of
// apply's double arithmetic and of its stored AIReal, underflow included.
// Infinity when that passes the largest real.
inline AIReal mappedBound(const AIRealMatrix& m, AIReal bound) {
  const double spread =
      std::max(std::fabs(double(m.a)) + std::fabs(double(m.c)), std::fabs(double(m.b)) + std::fabs(double(m.d)));
  const double shift = std::max(std::fabs(double(m.tx)), std::fabs(double(m.ty)));
  const double raised =
      (spread * double(bound) + shift) * (1 + 0x1p-20) + 4 * double(std::numeric_limits<AIReal>::denorm_min());
  if (!(raised <= double(std::numeric_limits<AIReal>::max()))) return std::numeric_limits<AIReal>::infinity();
  const AIReal stored = AIReal(raised);
  return double(stored) < raised ? std::nextafter(stored, std::numeric_limits<AIReal>::infinity()) : stored;
}

}  // namespace kxhost::doc
