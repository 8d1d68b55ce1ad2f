#include "PieceLoop.h"

#include <algorithm>
#include <cmath>

#include "PieceLoopWith.h"
#include "core/PathHelpers.h"

namespace {

using piece_loop::kLastPieceStart;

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

// Refits run's pieces of source into out from out[0] (piece i runs from
// anchor i to the next, the last of a closed path back to anchor 0), as
// piece_loop::refitRun does: split(out, j, i) pre-splits piece i, copied to
// out[j] and out[j + 1], and answers the index of its end; a piece whose
// control points all lie outside reach is taken as it is. Each piece starts
// from the in handle the one before left; out[0].in is source[run.first]'s.
// A share past its part (run.made given) goes on refitting its pieces from
// the part's start, overwriting what it wrote, and counts the segments they
// come to, until the shares together pass the cap: a path past the cap is
// then known from the shares alone.
template <class Split>
piece_loop::RunEnd refitRunWith(std::span<AIPathSegment> source, const piece_loop::PieceRun& run, AIPathSegment* out,
                                const PieceRefit& refit, Split&& split, const AIRealRect* reach, AIErr* memberError) {
  const int32_t n = static_cast<int32_t>(source.size());
  const auto refitPiece = [&refit](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
    return refit.refit(pair, check, anchors);
  };
  // A piece starts at the anchor the one before ended at, mapped there.
  piece_refit::PieceAnchors anchors;
  AIRealPoint in = source[run.first].in;
  const auto refitAt = [&](int32_t i, int32_t j) {
    out[j] = source[i];
    out[j].in = in;
    out[j + 1] = source[i + 1 == n ? 0 : i + 1];
    if (reach && controlPointsOutside(out[j], out[j + 1], *reach)) {
      anchors = {};
      return j + 1;
    }
    return piece_loop::refitPieces(out, j, split(out, j, i), refitPiece, memberError, run.room, &anchors);
  };
  const bool counts = run.made != nullptr;
  piece_loop::MadeCount made(run.made);
  // The segments of the part's fillings overwritten so far.
  int32_t counted = 0;
  int32_t j = 0;
  for (int32_t i = run.first; i < run.last; ++i) {
    if (j > run.lastStart) {
      if (!counts) return {piece_loop::kPastRoom, in, j + run.last - i};
      counted += j;
      j = 0;
    }
    // A piece past the room is refit once more from the part's start.
    int32_t end;
    while ((end = refitAt(i, j)) == piece_loop::kPastRoom && counts && j > 0) {
      counted += j;
      j = 0;
      anchors = {};
    }
    if (end < 0) return {end, in, counted + run.room + run.last - i - 1};
    in = out[end].in;
    if (run.writesSource && i + 1 < n) source[i + 1].in = in;
    const int32_t segments = end - j;
    j = end;
    if (made.add(segments)) return {piece_loop::kPastRoom, in, counted + j + run.last - i - 1};
  }
  if (counted > 0) return {piece_loop::kPastRoom, in, counted + j};
  return {j, in};
}

}  // namespace

int32_t piece_loop::checkedCount(const AIPathSegment* out, int32_t count) {
  if (count > kMaxDriverSegments) return 0;
  for (int32_t k = 0; k < count; ++k)
    if (!finite(out[k])) return 0;
  return count;
}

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

int32_t refitPath(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                  AIErr* memberError) {
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  const auto whole = [](AIPathSegment*, int32_t j, int32_t) { return j + 1; };
  const auto runShare = [&](size_t, const piece_loop::PieceRun& run, AIPathSegment* part, AIErr* error) {
    return refitRunWith(source, run, part, refit, whole, nullptr, error);
  };
  return piece_loop::refitInShares(closed ? n : n - 1, closed, out, 1, runShare, memberError);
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

int32_t refitPathInShares(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                          const PieceArea& area, int32_t shares) {
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  const auto runShare = [&](size_t, const piece_loop::PieceRun& run, AIPathSegment* part, AIErr*) {
    return refitRunWith(source, run, part, refit, FoundSplits(*area.found), &area.reach, nullptr);
  };
  return piece_loop::refitInShares(closed ? n : n - 1, closed, out, shares, runShare);
}

int32_t refitPath(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                  const PieceArea& area) {
  return refitPathInShares(source, closed, out, refit, area, piece_loop::shareCount(area.reaching));
}
