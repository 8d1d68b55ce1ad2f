#include "PieceLoop.h"

#include <array>
#include <cmath>

#include "BezierRefit.h"
#include "core/KALDORIX4Globals.h"
#include "core/PathHelpers.h"

namespace {

// The last output index at which a source piece may start.
constexpr int32_t kLastPieceStart = kSegmentBufferCount - 3;
// A piece halved this often is taken without checking: a discontinuity never
// meets its tolerance, and halving on would only fill the buffer.
constexpr int kMaxHalvings = 24;

bool finite(const AIRealPoint& p) { return std::isfinite(p.h) && std::isfinite(p.v); }
bool finite(const AIPathSegment& s) { return finite(s.p) && finite(s.in) && finite(s.out); }

// A piece from out[j] to out[j + 1] with both ends outside the area gets an
// anchor where it crosses the area. Answers the index of the piece's end.
int32_t splitAtArea(AIPathSegment* out, int32_t j, const AIRealRect& area) {
  if (insideRealRect(out[j].p, area) || insideRealRect(out[j + 1].p, area)) return j + 1;
  AIRealBezier bezier = {out[j].p, out[j].out, out[j + 1].in, out[j + 1].p};
  double t = 0;
  if (!IntersectsRect_qvr(&bezier, &area, &t) || t <= 0 || t >= 1) return j + 1;
  // j is at most kLastPieceStart, so the buffer has room for entry j + 2.
  if (addPointT(&bezier, out, static_cast<int16_t>(j), static_cast<int16_t>(j + 2), t)) return j + 1;
  return j + 2;
}

// Refits the pieces from out[k] to out[end], halving a piece where its refit
// asks while the buffer has room, and leaves the transformed end anchor at
// out[end]. Answers the final end index, or -1 when a mapping was not finite or
// a refit failed with memberError given (the error stored there).
int32_t refitPieces(AIPathSegment* out, int32_t k, int32_t end, const PieceRefit& refit, AIErr* memberError) {
  // How often each piece waiting behind the current one was halved; the next
  // piece's depth on top. Depths grow toward the top, so kMaxHalvings bounds it.
  std::array<uint8_t, kMaxHalvings + 2> waiting{};
  int waitingCount = end - k - 1;
  int depth = 0;
  bool bufferHasRoom = true;
  AIPathSegment pair[2];
  for (;;) {
    pair[0] = out[k];
    pair[1] = out[k + 1];
    const uint8_t check = bufferHasRoom && depth < kMaxHalvings;
    AIErr status = refit.refit(pair, check);
    if (status == kRefitNotFiniteStatus) return -1;
    if (memberError && status != kNoErr && status != kRefitSplitStatus) {
      *memberError = status;
      return -1;
    }
    if (status == kRefitSplitStatus && check) {
      if (end > kMaxDriverSegments) {
        bufferHasRoom = false;
        continue;
      }
      ++end;
      addPoint(out, static_cast<int16_t>(k), static_cast<int16_t>(end));
      waiting[waitingCount++] = static_cast<uint8_t>(++depth);
      continue;
    }
    // Accepted, or the procedure failed and the piece stays as it was.
    out[k] = pair[0];
    if (++k == end) break;
    out[k].in = pair[1].in;
    depth = waiting[--waitingCount];
  }
  out[end] = pair[1];
  return end;
}

}  // namespace

int32_t refitPath(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                  const AIRealRect* area, AIErr* memberError) {
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  int32_t j = 0;
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (j > kLastPieceStart) return 0;
    out[j] = source[i];
    out[j + 1] = source[i + 1];
    int32_t end = refitPieces(out, j, area ? splitAtArea(out, j, *area) : j + 1, refit, memberError);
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
    int32_t end = refitPieces(out, j, area ? splitAtArea(out, j, *area) : j + 1, refit, memberError);
    if (end < 0) return 0;
    out[0] = out[end];
    count = end;
  } else {
    // The outer handles of an open path end retracted.
    out[0].in = out[0].p;
    out[j].out = out[j].p;
  }
  if (count > kMaxDriverSegments) return 0;
  for (int32_t k = 0; k < count; ++k)
    if (!finite(out[k])) return 0;
  return count;
}
