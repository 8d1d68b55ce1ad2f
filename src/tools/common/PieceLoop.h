// The piecewise loop under every distortion driver: each source piece is refit
// into the shared output buffer (g->segmentBuffer, kSegmentBufferCount
// entries), halved where its refit asks, and the result is handed back for the
// driver to write to the path.
#pragma once
#include <cstdint>
#include <span>
#include <utility>

#include "AITypes.h"

// A path never gets more segments than this from a driver.
constexpr int32_t kMaxDriverSegments = 31998;

// One refit bound to its tool's procedure and arguments.
class PieceRefit {
 public:
  virtual AIErr refit(AIPathSegment pair[2], uint8_t check) const = 0;

 protected:
  ~PieceRefit() = default;
};

template <class Refit>
class RefitWith final : public PieceRefit {
 public:
  explicit RefitWith(Refit refit) : refit_(std::move(refit)) {}
  AIErr refit(AIPathSegment pair[2], uint8_t check) const override { return refit_(pair, check); }

 private:
  Refit refit_;
};

// Rebuilds the pieces of a path into out, the drivers' g->segmentBuffer or a
// caller's buffer of as many (kSegmentBufferCount) entries. source is the
// caller's own copy of the path's segments; the run overwrites its in handles.
// With an area, a piece whose ends both lie outside it first gets an anchor
// where it crosses the area. Answers the number of segments of out to write to
// the path, or 0 when the path must stay as it was: fewer than two segments, a
// result over kMaxDriverSegments, or a mapping that is not finite. A refit that
// fails leaves its piece as it was; with memberError it ends the path instead
// (0, the error stored there).
int32_t refitPath(std::span<AIPathSegment> source, bool closed, AIPathSegment* out, const PieceRefit& refit,
                  const AIRealRect* area = nullptr, AIErr* memberError = nullptr);
