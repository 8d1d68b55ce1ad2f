#include "PieceLoop.h"

#include <cmath>

#include "PieceLoopWith.h"
#include "core/PathHelpers.h"

namespace {

using piece_loop::kLastPieceStart;

bool finite(const AIRealPoint& p) { return std::isfinite(p.h) && std::isfinite(p.v); }
bool finite(const AIPathSegment& s) { return finite(s.p) && finite(s.in) && finite(s.out); }

// A piece from out[j] to out[j + 1] with both ends outside the area gets an
// anchor where it crosses the area. Answers the index of the piece's end. A
// host error finding the crossing leaves the piece whole; with memberError it
// ends the path instead (-1, the error stored there), as a member's error does.
int32_t splitAtArea(AIPathSegment* out, int32_t j, const AIRealRect& area, AIErr* memberError) {
  if (insideRealRect(out[j].p, area) || insideRealRect(out[j + 1].p, area)) return j + 1;
  AIRealBezier bezier = {out[j].p, out[j].out, out[j + 1].in, out[j + 1].p};
  double t = 0;
  bool meets = false;
  AIErr err = IntersectsRect_qvr(&bezier, &area, &t, &meets);
  // j is at most kLastPieceStart, so the buffer has room for entry j + 2.
  if (!err && meets && t > 0 && t < 1) err = addPointT(&bezier, out, static_cast<int16_t>(j), static_cast<int16_t>(j + 2), t);
  if (err && memberError) {
    *memberError = err;
    return -1;
  }
  return !err && meets && t > 0 && t < 1 ? j + 2 : j + 1;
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
                  const AIRealRect* area, AIErr* memberError) {
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  const auto refitPiece = [&refit](AIPathSegment pair[2], uint8_t check) { return refit.refit(pair, check); };
  int32_t j = 0;
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (j > kLastPieceStart) return 0;
    out[j] = source[i];
    out[j + 1] = source[i + 1];
    const int32_t split = area ? splitAtArea(out, j, *area, memberError) : j + 1;
    if (split < 0) return 0;
    int32_t end = piece_loop::refitPieces(out, j, split, refitPiece, memberError);
    if (end < 0) return 0;
    // The next piece starts from the transformed in handle.
    source[i + 1].in = out[end].in;
    j = end;
  }
  int32_t count = j + 1;
  if (closed) {
    if (j > kLastPieceStart) return 0;
    out[j] = source[n - 1];
    out[j + 1] = source[0];
    out[j + 1].out = out[0].out;
    const int32_t split = area ? splitAtArea(out, j, *area, memberError) : j + 1;
    if (split < 0) return 0;
    int32_t end = piece_loop::refitPieces(out, j, split, refitPiece, memberError);
    if (end < 0) return 0;
    out[0] = out[end];
    count = end;
  } else {
    // The outer handles of an open path end retracted.
    out[0].in = out[0].p;
    out[j].out = out[j].p;
  }
  return piece_loop::checkedCount(out, count);
}
