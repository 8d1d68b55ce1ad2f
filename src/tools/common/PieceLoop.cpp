#include "PieceLoop.h"

#include <algorithm>
#include <cmath>

#include "PieceLoopWith.h"
#include "core/PathHelpers.h"

namespace {

using namespace piece_loop::detail;

bool finite(const AIRealPoint& p) { return std::isfinite(p.h) && std::isfinite(p.v); }
bool finite(const AIPathSegment& s) { return finite(s.p) && finite(s.in) && finite(s.out); }

// Whether the piece from a to b has an anchor to add where it crosses the
// area: both its ends lie outside, and its curve enters it. A host error
// finding the crossing is stored in err.
bool splitsAtArea(const AIPathSegment& a, const AIPathSegment& b, const AIRealRect& area, AIRealBezier* bezier,
                  double* t, AIErr* err) {
  *err = kNoErr;
  if (insideRealRect(a.p, area) || insideRealRect(b.p, area)) return false;
  *bezier = {a.p, a.out, b.in, b.p};
  bool meets = false;
  *err = IntersectsRect_qvr(bezier, &area, t, &meets);
  return !*err && meets && *t > 0 && *t < 1;
}

// The pre-split found beforehand for the piece copied to out[j] and out[j + 1].
int32_t applyAreaSplit(AIPathSegment* out, int32_t j, const AreaSplit& split) {
  out[j + 2] = out[j + 1];
  out[j].out = split.out;
  out[j + 1] = split.middle;
  out[j + 2].in = split.in;
  return j + 2;
}

// The pre-split found beforehand, taken piece by piece in order.
class FoundSplits {
 public:
  explicit FoundSplits(const std::vector<AreaSplit>& found) : found_(found) {}
  int32_t operator()(AIPathSegment* out, int32_t j, int32_t piece) {
    while (next_ < found_.size() && found_[next_].piece < piece) ++next_;
    // Left in place: a share past its part refits the same piece again.
    if (next_ < found_.size() && found_[next_].piece == piece) return applyAreaSplit(out, j, found_[next_]);
    return j + 1;
  }

 private:
  const std::vector<AreaSplit>& found_;
  size_t next_ = 0;
};

bool controlPointsOutside(const AIPathSegment& a, const AIPathSegment& b, const AIRealRect& rect) {
  const auto [left, right] = std::minmax({a.p.h, a.out.h, b.in.h, b.p.h});
  const auto [bottom, top] = std::minmax({a.p.v, a.out.v, b.in.v, b.p.v});
  return right < rect.left || left > rect.right || top < rect.bottom || bottom > rect.top;
}

// Refits run's pieces of source into out as runPieces does:
// split(out, j, i) pre-splits piece i, copied to out[j] and out[j + 1], and
// answers the index of its end; a piece whose control points all lie outside
// reach is taken as it is.
template <class Split>
RunEnd refitAreaRun(std::span<AIPathSegment> source, const PieceRun& run, AIPathSegment* out, const PieceRefit& refit,
                    Split&& split, const AIRealRect& reach) {
  const auto refitPiece = [&refit](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
    return refit.refit(pair, check, anchors);
  };
  using RefitPiece = decltype(refitPiece);
  struct Refitted {
    std::span<AIPathSegment> source;
    const PieceRun& run;
    AIPathSegment* out;
    const RefitPiece& refitPiece;
    Split& split;
    const AIRealRect& reach;
    // A piece starts at the anchor the one before ended at, mapped there.
    piece_refit::PieceAnchors anchors{};
    int32_t i = 0;
    AIRealPoint in{};

    int32_t refit(int32_t piece, int32_t j, const AIRealPoint& carried) {
      i = piece;
      in = carried;
      return at(j);
    }
    // Its start anchor's mapping stays with the part it left.
    int32_t again(int32_t j) {
      anchors = {};
      return at(j);
    }
    int32_t at(int32_t j) {
      const int32_t n = static_cast<int32_t>(source.size());
      out[j] = source[i];
      out[j].in = in;
      out[j + 1] = source[i + 1 == n ? 0 : i + 1];
      if (controlPointsOutside(out[j], out[j + 1], reach)) {
        anchors = {};
        return j + 1;
      }
      return piece_loop::refitPieces(out, j, split(out, j, i), refitPiece, nullptr, run.room, &anchors);
    }
    AIRealPoint carried(int32_t end) const { return out[end].in; }
  } piece{source, run, out, refitPiece, split, reach};
  return runPieces(source, run, piece);
}

// Whether the result is to be written: at most kMaxDriverSegments segments, all finite.
int32_t checkedCount(const AIPathSegment* out, int32_t count) {
  if (count > kMaxDriverSegments) return 0;
  for (int32_t k = 0; k < count; ++k)
    if (!finite(out[k])) return 0;
  return count;
}

}  // namespace

int32_t piece_loop::finishedCount(AIPathSegment* out, bool closed, int32_t end) {
  if (end < 0) return 0;
  if (closed) {
    const AIRealPoint firstOut = out[0].out;
    out[0] = out[end];
    out[0].out = firstOut;
    return checkedCount(out, end);
  }
  // The outer handles of an open path end retracted.
  out[0].in = out[0].p;
  out[end].out = out[end].p;
  return checkedCount(out, end + 1);
}

AIErr findAreaSplits(std::span<const AIPathSegment> source, bool closed, const PieceArea& area,
                     std::vector<AreaSplit>& found, int32_t* reaching) {
  found.clear();
  *reaching = 0;
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2) return kNoErr;
  const int32_t pieces = closed ? n : n - 1;
  // At most a split a piece: grown once, not piece by piece.
  found.reserve(pieces);
  for (int32_t i = 0; i < pieces; ++i) {
    AIPathSegment divided[3] = {source[i], source[(i + 1) % n]};
    if (controlPointsOutside(divided[0], divided[1], area.reach)) continue;
    ++*reaching;
    AIRealBezier bezier;
    double t = 0;
    AIErr err = kNoErr;
    if (!splitsAtArea(divided[0], divided[1], area.split, &bezier, &t, &err)) {
      if (err) return err;
      continue;
    }
    if (AIErr added = addPointT(&bezier, divided, 0, 2, t)) return added;
    found.push_back({i, divided[0].out, divided[1], divided[2].in});
  }
  return kNoErr;
}

AIRealRect reachAround(const AIRealRect& rect) {
  // Far beyond a float's rounding at the rectangle's magnitude.
  const double margin = 1 + 1e-4 * (std::abs(double(rect.left)) + std::abs(double(rect.right)) +
                                    std::abs(double(rect.top)) + std::abs(double(rect.bottom)));
  return {static_cast<AIReal>(rect.left - margin), static_cast<AIReal>(rect.top + margin),
          static_cast<AIReal>(rect.right + margin), static_cast<AIReal>(rect.bottom - margin)};
}

int32_t refitPath(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                  const PieceArea& area, int32_t shares) {
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  const auto runShare = [&](size_t, const PieceRun& run, AIPathSegment* part, AIErr*) {
    return refitAreaRun(source, run, part, refit, FoundSplits(*area.found), area.reach);
  };
  return refitInShares(closed ? n : n - 1, closed, out, shares > 0 ? shares : shareCount(area.reaching), runShare);
}
