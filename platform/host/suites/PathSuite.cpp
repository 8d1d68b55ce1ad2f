/*
 * Gives access to the segments of a path: their count, values, selection, closed flag and total
 * length. The calls run through withPath, which turns away art without path geometry before the
 * body runs. Changes of segment values go to the document's resize and splice calls, whose error
 * is passed on, while deleting and closing edit the geometry in place. Segments and their
 * selection are parallel lists, so an edit in place has to keep them the same length.
 */
#include <algorithm>
#include <cmath>

#include "../SuiteSupport.h"
#include "../BezierMath.h"
#include "DocumentSuites.h"
#include "document/DocumentLimits.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;
using doc::SegmentSelection;

template <typename F>
[[nodiscard]] AIErr withPath(const char* call, AIArtHandle path, F&& f) {
  return withArt(call, path, [&](Document& d, ArtId id) -> AIErr {
    // The bodies read geometry without a test of their own, so this check must come first.
    if (!doc::hasPathGeometry(d.node(id).kind)) return kWrongArtTypeErr;
    return f(d, id);
  });
}

const std::vector<AIPathSegment>& segmentsOf(Document& d, ArtId id) { return d.node(id).geometry->segments; }

// The path's bound on its coordinates once segments come in whose largest is added.
AIReal boundAdding(Document& d, ArtId id, AIReal added) {
  return std::max(doc::coordinateBound(d.node(id).geometry), added);
}

// The curve from anchor a to anchor b.
Cubic curveBetween(const AIPathSegment& a, const AIPathSegment& b) {
  return {{a.p.h, a.p.v}, {a.out.h, a.out.v}, {b.in.h, b.in.v}, {b.p.h, b.p.v}};
}

double pathLength(const doc::PathGeometry& g, double flatness) {
  const std::vector<AIPathSegment>& s = g.segments;
  // A single anchor has no curve, so its length is 0 even when the path is closed.
  if (s.size() < 2) return 0;
  double length = 0;
  // Sums in double over neighbouring anchors. Four anchors at the corners of a unit square with
  // straight sides give 3, and the closing curve below makes it 4.
  for (size_t i = 0; i + 1 < s.size(); ++i) length += cubicArcLength(curveBetween(s[i], s[i + 1]), 0, 1, flatness);
  if (g.closed) length += cubicArcLength(curveBetween(s.back(), s.front()), 0, 1, flatness);
  return length;
}

}  // namespace

extern const AIPathSuite kPathSuite = {
    [](AIArtHandle path, int16_t* count) {
      if (!count) return kBadParameterErr;
      return withPath("GetPathSegmentCount", path, [&](Document& d, ArtId id) {
        // The host holds no longer path; a count is never answered wrapped.
        const size_t n = segmentsOf(d, id).size();
        // Refuses a count that doesn't fit before the cast to int16_t.
        if (!doc::fitsPath(n)) return kBadParameterErr;
        *count = static_cast<int16_t>(n);
        return kNoErr;
      });
    },
    [](AIArtHandle path, int16_t count) {
      return withPath("SetPathSegmentCount", path, [&](Document& d, ArtId id) {
        if (count < 0) return kBadParameterErr;
        // An unchanged count returns before the document is asked to resize anything.
        if (size_t(count) == segmentsOf(d, id).size()) return kNoErr;
        return d.resizeSegments(id, size_t(count));
      });
    },
    [](AIArtHandle path, int16_t start, int16_t count, AIPathSegment* segments) {
      return withPath("GetPathSegments", path, [&](Document& d, ArtId id) {
        const std::vector<AIPathSegment>& s = segmentsOf(d, id);
        // The sign tests come first, because a negative count would wrap in the size_t sum: start
        // 1 and count -1 would add up to 0 and pass. A null buffer is fine for count 0.
        if (start < 0 || count < 0 || size_t(start) + count > s.size() || (count && !segments)) return kBadParameterErr;
        std::copy_n(s.begin() + start, count, segments);
        return kNoErr;
      });
    },
    [](AIArtHandle path, int16_t start, int16_t count, const AIPathSegment* segments) {
      return withPath("SetPathSegments", path, [&](Document& d, ArtId id) {
        const size_t now = segmentsOf(d, id).size();
        // Start may equal the segment count, which appends.
        if (start < 0 || count < 0 || size_t(start) > now || (count && !segments)) return kBadParameterErr;
        if (count == 0) return kNoErr;
        // The range may run past the end. On a path of 5 segments, start 3 and count 4 replace 2
        // and add 2, which leaves 7.
        const size_t replaced = std::min(size_t(count), now - size_t(start));
        return d.spliceSegments(id, size_t(start), replaced, segments, size_t(count));
      });
    },
    [](AIArtHandle path, int16_t after, int16_t count, const AIPathSegment* segments) {
      return withPath("InsertPathSegments", path, [&](Document& d, ArtId id) {
        const size_t now = segmentsOf(d, id).size();
        // An after of -1 inserts before the first segment, and the last index appends. Testing
        // after < -1 first keeps after + 1 from being negative when it is cast.
        if (after < -1 || size_t(after + 1) > now || count < 0 || (count && !segments)) return kBadParameterErr;
        if (count == 0) return kNoErr;
        return d.spliceSegments(id, size_t(after + 1), 0, segments, size_t(count));
      });
    },
    [](AIArtHandle path, int16_t start, int16_t count) {
      return withPath("DeletePathSegments", path, [&](Document& d, ArtId id) {
        size_t now = segmentsOf(d, id).size();
        if (start < 0 || count < 0 || size_t(start) + count > now) return kBadParameterErr;
        // Erasing brings in no new coordinates, so 0 leaves the bound to the present geometry.
        std::vector<AIPathSegment>& s = d.editGeometry(id, boundAdding(d, id, 0)).segments;
        s.erase(s.begin() + start, s.begin() + start + count);
        // The same range must leave the selection, or later segments would take over the flags of
        // the deleted ones.
        SegmentSelection& sel = d.editSelection(id);
        sel.erase(sel.begin() + start, sel.begin() + start + count);
        return kNoErr;
      });
    },
    [](AIArtHandle path, AIBoolean* closed) {
      if (!closed) return kBadParameterErr;
      return withPath("GetPathClosed", path, [&](Document& d, ArtId id) {
        *closed = d.node(id).geometry->closed;
        return kNoErr;
      });
    },
    [](AIArtHandle path, AIBoolean closed) {
      return withPath("SetPathClosed", path, [&](Document& d, ArtId id) {
        // The cast to bool makes any nonzero value count as closed. Setting the state the path
        // already has makes no edit.
        if (d.node(id).geometry->closed != bool(closed)) d.editGeometry(id, boundAdding(d, id, 0)).closed = closed;
        return kNoErr;
      });
    },
    [](AIArtHandle path, int16_t index, int16_t* selected) {
      if (!selected) return kBadParameterErr;
      return withPath("GetPathSegmentSelected", path, [&](Document& d, ArtId id) {
        // Guards the index into segmentSelection, which relies on that list having an entry per
        // segment.
        if (index < 0 || size_t(index) >= segmentsOf(d, id).size()) return kBadParameterErr;
        *selected = (*d.node(id).segmentSelection)[index];
        return kNoErr;
      });
    },
    [](AIArtHandle path, int16_t index, int16_t selected) {
      return withPath("SetPathSegmentSelected", path, [&](Document& d, ArtId id) {
        if (index < 0 || size_t(index) >= segmentsOf(d, id).size()) return kBadParameterErr;
        // Accepts the selection states as one continuous range, from kSegmentNotSelected to
        // kSegmentInAndOutSelected.
        if (selected < kSegmentNotSelected || selected > kSegmentInAndOutSelected) return kBadParameterErr;
        d.setSegmentSelected(id, index, selected);
        return kNoErr;
      });
    },
    [](AIArtHandle path, AIReal* length, AIReal flatness) {
      // The flatness goes to the arc length calculation as its tolerance, so zero, negative,
      // infinite and NaN values are refused here.
      if (!length || !std::isfinite(flatness) || flatness <= 0) return kBadParameterErr;
      return withPath("GetPathLength", path, [&](Document& d, ArtId id) {
        *length = static_cast<AIReal>(pathLength(*d.node(id).geometry, flatness));
        return kNoErr;
      });
    },
};

}  // namespace kxhost
