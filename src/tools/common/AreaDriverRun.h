// An area tool's driver over paths of the document (a drag step's, a trace
// copy's, the Lens effect's): each path's pre-split at the area found on the
// host's thread, where the host divides its curves, a failure answered as a
// failed read is; the pieces refit with the found splits on any thread, a
// long path in shares on the worker pool; then what follows a path's refit,
// what it needs from the host taken here in path order, the rest on any
// thread.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "PathDriverRun.h"
#include "PieceLoop.h"

// The area, the refit of a piece (on any thread, beside other pieces'
// refits) and what follows a path's refit (Roughening's random moves): wants,
// on the refit's thread, counts the values the path takes from the host;
// take, on the host's thread in path order, adds that many to taken and does
// nothing else; then finish, on any thread, changes out with them.
struct AreaDriver {
  PieceArea area;
  // None: every path stays as it was.
  const PieceRefit* pieces = nullptr;
  std::function<int32_t(const AIPathSegment* out, int32_t count)> wants;
  std::function<void(int32_t wanted, std::vector<AIReal>& taken)> take;
  std::function<void(AIPathSegment* out, int32_t count, std::span<const AIReal> taken)> finish;
};

// A path's pre-split, the pieces reaching into the area, and the values the
// driver wanted and took from the host for it.
struct AreaPathSplits {
  std::vector<AreaSplit> found;
  int32_t reaching = 0;
  int32_t wanted = 0;
  std::vector<AIReal> taken;
};
// Each path's of a round, kept by the caller with the slots' buffers so that
// a drag's steps allocate nothing once it has grown.
using AreaSplits = std::vector<AreaPathSplits>;

// refitPathRounds' steps for the driver (splits grown to a round's paths).
class AreaRefitSteps {
 public:
  AreaRefitSteps(const AreaDriver& driver, AreaSplits& splits);
  AreaRefitSteps(const AreaRefitSteps&) = delete;
  AreaRefitSteps& operator=(const AreaRefitSteps&) = delete;
  const PathRefitSteps& steps() const { return steps_; }

 private:
  PieceArea foundIn(size_t path) const;

  const AreaDriver& driver_;
  AreaSplits& splits_;
  PathRefitSteps steps_;
};
