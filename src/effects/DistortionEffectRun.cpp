#include "DistortionEffectRun.h"

#include <algorithm>
#include <limits>

#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/common/PathDriverRun.h"

namespace {

// A path has at most this many segments (its count is an int16_t).
constexpr size_t kLongestPath = std::numeric_limits<int16_t>::max();
// Below this share of its length an art is flat: the drag takes that much.
constexpr double kFlatShare = 0.05;

// The walk's own buffers, taken at its first path: the driver's output stands
// in g->segmentBuffer while the walk runs, and a tool's buffer that was there
// comes back after it.
struct Blocks {
  AIPathSegment* source = nullptr;
  AIPathSegment* out = nullptr;
  AIPathSegment* const previous = g->segmentBuffer;

  ~Blocks() {
    if (source) sAIBlockAlloc->DisposeBlock(source);
    if (out) sAIBlockAlloc->DisposeBlock(out);
    g->segmentBuffer = previous;
  }
  AIErr take() {
    if (source) return kNoErr;
    if (!out) {
      void* memory = nullptr;
      if (AIErr err = sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * kSegmentBufferCount,
                                                   "g buffer for segments", &memory))
        return err;
      out = static_cast<AIPathSegment*>(memory);
    }
    void* copy = nullptr;
    if (AIErr err = sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * kLongestPath, "buffer 2 for segments", &copy))
      return err;
    source = static_cast<AIPathSegment*>(copy);
    g->segmentBuffer = out;
    return kNoErr;
  }
};

// The driver's answer, the path's selection left as it was (a tool's write
// selects the path it changed).
AIErr writePath(const DriverPath& path, const AIPathSegment* out) {
  if (path.written == 0) return kNoErr;
  const auto count = static_cast<int16_t>(path.written);
  if (AIErr err = sAIPath->SetPathSegmentCount(path.art, count)) return err;
  return sAIPath->SetPathSegments(path.art, 0, count, out);
}

bool isContainer(int16_t type) { return type == kGroupArt || type == kCompoundPathArt; }

AIErr walk(AIArtHandle art, const EffectPathDriver& driver, Blocks& blocks) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (isContainer(type))
    if (AIErr err = sAIArt->GetArtFirstChild(art, &art)) return err;
  while (art) {
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    if (isContainer(type)) {
      if (AIErr err = walk(art, driver, blocks)) return err;
    } else if (type == kPathArt) {
      if (AIErr err = blocks.take()) return err;
      DriverPath path;
      if (AIErr err = readDriverPath(art, {blocks.source, kLongestPath}, &path)) return err;
      if (path.count >= 2) path.written = driver({blocks.source, size_t(path.count)}, path.closed);
      if (AIErr err = writePath(path, blocks.out)) return err;
    }
    if (AIErr err = sAIArt->GetArtSibling(art, &art)) return err;
  }
  return kNoErr;
}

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

AIErr walkEffectArt(AIArtHandle art, const EffectPathDriver& driver) {
  Blocks blocks;
  return walk(art, driver, blocks);
}
