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
#include <cstring>
#include <limits>
#include <vector>

#include "AITypes.h"

namespace kxhost::doc {

struct CoordinateBound {
  AIReal most = std::numeric_limits<AIReal>::infinity();
  uint32_t stamp = 0;
};

// The finite check reads x - x as +0 for every finite x and NaN otherwise, and
// takes the largest magnitude with comparisons that a NaN fails: both hold
// only under IEEE arithmetic, which AITypes.h holds the build to.

namespace detail {

// A point's h and v side by side in one register, through the vector
// extension gcc and clang share, so that a segment's three points take three
// of each step rather than six.
typedef AIReal RealPair __attribute__((vector_size(2 * sizeof(AIReal))));

// Each of a segment's three points in a lane of its own, and two lanes a point
// taking every other segment, so that no step waits on the one before: the
// largest magnitude (-0 counts as 0), and the bits of every x - x or-ed
// together, all clear while each x is finite (x - x is +0) and not once one
// was not (NaN).
class CoordinateLanes {
 public:
  void add(const AIPathSegment* segments, size_t count) {
    size_t i = 0;
    for (; i + 1 < count; i += 2) {
      even_.add(segments[i], notFinite_);
      odd_.add(segments[i + 1], notFinite_);
    }
    if (i < count) even_.add(segments[i], notFinite_);
  }
  // Infinity when a real added was not finite.
  AIReal largest() const {
    AIReal most = 0;
    for (int k = 0; k < 2; ++k) {
      if (notFinite_[k]) return std::numeric_limits<AIReal>::infinity();
      for (const Lanes* lanes : {&even_, &odd_})
        most = std::max({most, lanes->p[k], lanes->in[k], lanes->out[k]});
    }
    return most;
  }

 private:
  using Bits = decltype(RealPair{} != RealPair{});
  static RealPair load(const AIRealPoint& point) {
    RealPair x;
    static_assert(sizeof x == sizeof point);
    std::memcpy(&x, &point, sizeof x);
    return x;
  }
  static void take(RealPair& most, const RealPair x, Bits& notFinite) {
    const RealPair magnitude = RealPair(Bits(x) & ~Bits(RealPair{-AIReal(0), -AIReal(0)}));
    most = magnitude > most ? magnitude : most;
    notFinite |= Bits(x - x);
  }
  struct Lanes {
    RealPair p{}, in{}, out{};
    void add(const AIPathSegment& s, Bits& notFinite) {
      take(p, load(s.p), notFinite);
      take(in, load(s.in), notFinite);
      take(out, load(s.out), notFinite);
    }
  };
  Lanes even_, odd_;
  Bits notFinite_{};
};

}  // namespace detail

// The largest magnitude of the segments' coordinates, anchors and handles;
// infinity when one is not finite, so that the check before a write and the
// bound it keeps take one pass.
inline AIReal largestCoordinate(const AIPathSegment* segments, size_t count) {
  detail::CoordinateLanes lanes;
  lanes.add(segments, count);
  return lanes.largest();
}

// Appends the segments to destination and answers their largest coordinate as
// largestCoordinate does. A write reads its segments once: each block is
// copied, then checked where the copy lies, still in the nearest cache.
inline AIReal appendSegmentsBounded(std::vector<AIPathSegment>& destination, const AIPathSegment* segments,
                                    size_t count) {
  constexpr size_t kBlock = 128;
  destination.reserve(destination.size() + count);
  detail::CoordinateLanes lanes;
  for (size_t done = 0; done < count; done += kBlock) {
    const size_t n = std::min(kBlock, count - done);
    destination.insert(destination.end(), segments + done, segments + done + n);
    lanes.add(destination.data() + destination.size() - n, n);
  }
  return lanes.largest();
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
