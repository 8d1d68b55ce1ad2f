// Geometry is finite. The host refuses, with its bad-parameter
// error and changing nothing, every real that is not finite (an infinity or a
// NaN) wherever the plug-in sets art or what the document file holds:
//   - path segments (SetPathSegments, InsertPathSegments): anchors and handles;
//   - transforms (TransformArt): the matrix and the line scale, and any art
//     the transform would carry past the largest real of the build (a point,
//     a handle, an object's matrix, a gradient's or pattern's matrix, a scaled
//     stroke width), checked on the whole tree before anything moves;
//   - styles (SetPathStyle, SetCurrentPathStyle): colour components, gradient
//     and pattern matrices, the stroke's width, dash and miter limit, the
//     resolution;
//   - real tags, plug-in art's version, dictionary reals and points (SetRealEntry,
//     SetPointEntry, Set, RealToEntry), gradient stops and custom colours;
//   - a path's width profile (setWidthProfile, WidthProfile.h): every width.
// The host's own steps that make geometry from stored art (text outlines, an
// expanded symbol instance) refuse in the same way when their result would not
// be finite. So the document never stores a non-finite value, and every file
// it saves opens again (the reader refuses one, docfile/DocumentFile.h); the
// bounds the host answers may still overflow to an infinity for art near the
// largest real, and art set from such bounds is refused.
#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "AICustomColor.h"
#include "AIGradient.h"
#include "AIPathStyle.h"
#include "AITypes.h"
#include "CoordinateBound.h"
#include "DictionaryValue.h"

namespace kxhost::doc {

inline bool finite(AIRealPoint p) { return std::isfinite(p.h) && std::isfinite(p.v); }

inline bool finite(const AIRealMatrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

inline bool finite(const AIPathSegment& s) { return finite(s.p) && finite(s.in) && finite(s.out); }

inline bool finiteSegments(const AIPathSegment* segments, size_t count) {
  return !std::isinf(largestCoordinate(segments, count));
}

// The reals of the colour's kind, the only ones the document keeps of it.
bool finite(const AIColor& color);
// Both colours, the stroke's width, its dash (every entry, used or not), its
// miter limit and the resolution.
bool finite(const AIPathStyle& style);
// Reals and points; every other kind of entry is finite.
bool finite(const EntryValue& entry);
// All four reals of the colour, as the document file keeps them whatever its kind.
bool finite(const AICustomColor& color);
// Its mid-point, ramp point, opacity and colour.
bool finite(const AIGradientStop& stop);
// Every real of the list (a width profile).
bool finite(const std::vector<AIReal>& reals);

}  // namespace kxhost::doc
