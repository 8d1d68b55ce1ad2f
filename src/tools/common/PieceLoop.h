// The piecewise loop under every distortion driver: each source piece is refit
// into the shared output buffer (g->segmentBuffer, kSegmentBufferCount
// entries), halved where its refit asks, and the result is handed back for the
// driver to write to the path.
#pragma once
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "AITypes.h"
#include "BezierRefit.h"
#include "RefitLimits.h"

// One refit bound to its tool's procedure and arguments. anchors holds the
// piece's anchors mapped beforehand; a refit that maps no anchors (Refit
// called without them) leaves them unknown.
class PieceRefit {
 public:
  [[nodiscard]] virtual AIErr refit(AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) const = 0;

 protected:
  ~PieceRefit() = default;
};

template <class Refit>
class RefitWith final : public PieceRefit {
 public:
  explicit RefitWith(Refit refit) : refit_(std::move(refit)) {}
  [[nodiscard]] AIErr refit(AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) const override {
    if constexpr (std::is_invocable_v<const Refit&, AIPathSegment*, uint8_t, piece_refit::PieceAnchors&>)
      return refit_(pair, check, anchors);
    else
      return refit_(pair, check);
  }

 private:
  Refit refit_;
};

// An anchor the area pre-split adds to piece `piece` of a path (from anchor
// piece to the next), with the handles beside it.
struct AreaSplit {
  int32_t piece;
  AIRealPoint out;       // the piece's start anchor's new out handle
  AIPathSegment middle;  // the anchor added
  AIRealPoint in;        // the piece's end anchor's new in handle
};

// Where an area tool's refit works.
struct PieceArea {
  // The area of the pre-split.
  AIRealRect split;
  // A piece whose control points all lie outside reach is left as it is
  // without its refit: the tool's refit leaves such a piece alone.
  AIRealRect reach;
  // The pre-split found beforehand (findAreaSplits): a piece whose ends both
  // lie outside the area gets an anchor where it crosses it.
  const std::vector<AreaSplit>* found = nullptr;
  // The pieces reaching into reach (findAreaSplits' count): the refit's work.
  int32_t reaching = 0;
};

// The pre-split of source's pieces at area.split (the closing piece too when
// closed), in piece order; answers how many pieces reach into area.reach: the
// refit's work. The curves are divided by the host: on its thread only.
[[nodiscard]] AIErr findAreaSplits(std::span<const AIPathSegment> source, bool closed, const PieceArea& area,
                     std::vector<AreaSplit>& found, int32_t* reaching);

// rect grown by a margin wider than the rounding of the points a refit
// probes, so that a piece outside it lies outside rect for the point
// procedures too.
AIRealRect reachAround(const AIRealRect& rect);

// Rebuilds the pieces of a path into out, the drivers' g->segmentBuffer or a
// caller's buffer of as many (kSegmentBufferCount) entries, with an area
// tool's area and its pre-split found. source is the caller's own copy of the
// path's segments; the run overwrites its in handles. Answers the number of
// segments of out to write to the path, or 0 when the path must stay as it
// was: fewer than two segments, a result over kMaxDriverSegments, or a
// mapping that is not finite; a refit that fails leaves its piece as it was.
// On any thread; on the host's thread a path with enough pieces reaching
// into the area is refit in shares on the worker pool. shares, when given
// (at most the pool's size), is the count of shares instead: the same result.
int32_t refitPath(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                  const PieceArea& area, int32_t shares = 0);
