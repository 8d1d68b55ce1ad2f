#include "DistortionEffectRun.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/ArtChildren.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "livegroups/common/WorkBound.h"
#include "tools/common/RefitLimits.h"
#include "tools/common/WorkerPool.h"

namespace {

// Below this share of its length an art is flat: the drag takes that much.
constexpr double kFlatShare = 0.05;

// The paths of the art in document order, and their anchors.
[[nodiscard]] AIErr collectPaths(AIArtHandle art, std::vector<AIArtHandle>& paths, int64_t& anchors) {
  return forEachLeafFrom(art, [&](AIArtHandle leaf, int16_t type) {
    if (type != kPathArt) return kNoErr;
    int16_t count = 0;
    if (AIErr err = sAIPath->GetPathSegmentCount(leaf, &count)) return err;
    paths.push_back(leaf);
    anchors += count;
    return kNoErr;
  });
}

// The walk's own buffers: the first slot's output stands in g->segmentBuffer
// while the walk runs, and a tool's buffer that was there comes back after it.
class WalkSlots {
 public:
  WalkSlots() = default;
  WalkSlots(const WalkSlots&) = delete;
  WalkSlots& operator=(const WalkSlots&) = delete;
  ~WalkSlots() {
    for (RefitSlot& slot : slots_) {
      disposeSegments(slot.source);
      disposeSegments(slot.out);
    }
    g->segmentBuffer = previous_;
  }

  AIErr take(size_t count) {
    slots_.resize(count);
    // With more than one, each packs several refits.
    const int32_t packedRoom = count > 1 ? kPackedRoom : 0;
    for (RefitSlot& slot : slots_) {
      if (AIErr err = allocateSegments(size_t(kSegmentBufferCount + packedRoom), "g buffer for segments", &slot.out))
        return err;
      slot.packedRoom = packedRoom;
      if (AIErr err = allocateSegments(kSlotSources, "buffer 2 for segments", &slot.source)) return err;
    }
    g->segmentBuffer = slots_.front().out;
    return kNoErr;
  }
  std::span<const RefitSlot> slots() const { return slots_; }

 private:
  std::vector<RefitSlot> slots_;
  AIPathSegment* const previous_ = g->segmentBuffer;
};

}  // namespace

SavedDragState::SavedDragState()
    : bounds_(g->bounds),
      downPoint_(g->downPoint),
      lastPoint_(g->lastPoint),
      currentPoint_(g->currentPoint),
      areaCenter_(g->areaCenter) {}

SavedDragState::~SavedDragState() {
  g->bounds = bounds_;
  g->downPoint = downPoint_;
  g->lastPoint = lastPoint_;
  g->currentPoint = currentPoint_;
  g->areaCenter = areaCenter_;
}
AIErr simulateDrag(AIArtHandle art, int32_t orientation, DragAnchor anchor, double bend, double centre) {
  AIRealRect b;
  if (AIErr err = sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &b)) return err;
  double w = b.right - b.left, h = b.top - b.bottom;
  if (w > h)
    h = std::max(h, kFlatShare * w);
  else if (w < h)
    w = std::max(w, kFlatShare * h);
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  AIRealPoint start, end;
  if (orientation == 0) {
    const double x = cx + w * centre;
    const double from = anchor == DragAnchor::lowEdge ? b.bottom : anchor == DragAnchor::highEdge ? b.top : cy;
    const double by = anchor == DragAnchor::highEdge ? -h * bend : h * bend;
    start = {AIReal(x), AIReal(from)};
    end = {AIReal(x), AIReal(from + by)};
  } else {
    const double y = cy + h * centre;
    const double from = anchor == DragAnchor::lowEdge ? b.left : anchor == DragAnchor::highEdge ? b.right : cx;
    const double by = anchor == DragAnchor::highEdge ? -w * bend : w * bend;
    start = {AIReal(from), AIReal(y)};
    end = {AIReal(from + by), AIReal(y)};
  }
  g->bounds = b;
  g->lastPoint = g->downPoint = start;
  g->currentPoint = end;
  return kNoErr;
}

AIErr walkEffectArt(AIArtHandle art, const EffectRefit& refit) {
  std::vector<AIArtHandle> paths;
  int64_t anchors = 0;
  if (AIErr err = collectPaths(art, paths, anchors)) return err;
  if (paths.empty() || !refit.prepare()) return kNoErr;
  const bool onWorkers = (refit.onWorkers || refit.area) && anchors >= kParallelAnchors;
  WalkSlots slots;
  if (AIErr err = slots.take(onWorkers ? std::min(WorkerPool::shared().size(), paths.size()) : 1)) return err;
  AreaSplits splits;
  std::optional<AreaRefitSteps> area;
  PathRefitSteps steps;
  if (refit.area) {
    area.emplace(*refit.area, splits);
    steps = area->steps();
  } else {
    steps.refit = [&refit](size_t, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
      return refit.refit(source, closed, out);
    };
  }
  // What each path comes out as (a path the refit leaves, as it is) is
  // charged here, in path order; past the bound nothing more is written and
  // the run answers the bound's error.
  WorkBudget made;
  const auto driverAfter = steps.after;
  steps.after = [&made, &driverAfter](AIPathSegment* out, int32_t count, int32_t read) {
    if (driverAfter) count = driverAfter(out, count, read);
    if (made.passed()) return int32_t(0);
    return made.charge(count > 0 ? count : int64_t(read)) ? int32_t(0) : count;
  };
  bool written = false;
  ArtPaths read(paths, &written, false);
  if (AIErr err = refitPathRounds(read, slots.slots(), steps)) return err;
  return made.passed() ? kOutOfMemoryErr : kNoErr;
}
