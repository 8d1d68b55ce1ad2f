// The reference the refits are checked against: a plain refit of a path, one
// piece after another on this thread, each piece through refit(pair, check)
// (or refit(pair, check, anchors), the anchors handed from piece to piece),
// with no blocks of probes, no shares and no area. What every route gives
// must be its answer, bit for bit. With memberError, a refit that fails ends
// the path (0, the error stored there).
#pragma once
#include <cstdint>
#include <span>

#include "tools/common/PieceLoopWith.h"

template <class Refit>
int32_t referenceRefit(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const Refit& refit,
                       AIErr* memberError = nullptr) {
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2) return 0;
  piece_refit::PieceAnchors anchors;
  AIRealPoint in = source[0].in;
  int32_t j = 0;
  for (int32_t i = 0; i < (closed ? n : n - 1); ++i) {
    // No room for the piece: the path stays as it was.
    if (j > piece_loop::kLastPieceStart) return 0;
    out[j] = source[i];
    out[j].in = in;
    out[j + 1] = source[(i + 1) % n];
    const int32_t end = piece_loop::refitPieces(out, j, j + 1, refit, memberError, 0, &anchors);
    if (end < 0) return 0;
    in = out[end].in;
    if (i + 1 < n) source[i + 1].in = in;
    j = end;
  }
  return piece_loop::finishedCount(out, closed, j);
}
