#include "PreviewDrag.h"

#include <algorithm>
#include <array>
#include <limits>

#include "AIMatchingArt.h"
#include "AIUndo.h"
#include "PathDriverRun.h"
#include "WorkerPool.h"
#include "core/KALDORIX4Globals.h"
#include "core/PathHelpers.h"
#include "core/ToolRouting.h"
#include "framework/Suites.h"

namespace {

constexpr AIMatchingArtSpec kSelectedKinds[] = {
    {kGroupArt, kArtSelected, kArtSelected},  {kCompoundPathArt, kArtSelected, kArtSelected},
    {kPathArt, kArtSelected, kArtSelected},   {kMysteryPathArt, kArtSelected, kArtSelected},
    {kPluginArt, kArtSelected, kArtSelected},
};

// A short jiggle right after mouse-down is a click, not a drag.
constexpr uint32_t kClickTicks = 29;
constexpr double kClickSlack = 2;

// A path has at most this many segments (its count is an int16_t).
constexpr size_t kLongestPath = std::numeric_limits<int16_t>::max();

void disposeBlock(AIPathSegment*& block) {
  if (block) sAIBlockAlloc->DisposeBlock(block);
  block = nullptr;
}

AIErr allocateSegments(size_t count, const char* name, AIPathSegment** block) {
  void* memory = nullptr;
  if (AIErr err = sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * count, name, &memory)) return err;
  *block = static_cast<AIPathSegment*>(memory);
  return kNoErr;
}

bool isPath(AIArtHandle art, AIErr* err) {
  int16_t type = kUnknownArt;
  *err = sAIArt->GetArtType(art, &type);
  return !*err && type == kPathArt;
}

// The union of the paths' bounds without their strokes; bounds is left alone
// when there is no path.
AIErr unionOfPathBounds(AIArtHandle* arts, int32_t count, AIRealRect* bounds) {
  bool any = false;
  for (int32_t i = 0; i < count; ++i) {
    AIErr err = kNoErr;
    if (!isPath(arts[i], &err)) {
      if (err) return err;
      continue;
    }
    AIRealRect r;
    if (AIErr failed = sAIArt->GetArtTransformBounds(arts[i], nullptr, kNoStrokeBounds, &r)) return failed;
    if (any)
      sAIRealMath->AIRealRectUnion(bounds, &r, bounds);
    else
      *bounds = r;
    any = true;
  }
  return kNoErr;
}

// With Shift the drag point moves only on the line through the middle of the
// selection: across it with Option, along it without.
AIRealPoint snapped(AIRealPoint cursor, int32_t modifiers) {
  if (!(modifiers & kToolModifierShift)) return cursor;
  const AIRealRect& b = g->bounds;
  if (modifiers & kToolModifierOption)
    cursor.v = (b.top + b.bottom) / 2;
  else
    cursor.h = (b.left + b.right) / 2;
  return cursor;
}

}  // namespace

AIErr PreviewDrag::takeBuffers(size_t slots) {
  if (slots_.size() == slots && g->segmentBuffer) return kNoErr;
  freeBuffers();
  if (AIErr err = allocateSegments(kSegmentBufferCount, "g buffer for segments", &g->segmentBuffer)) return err;
  slots_.resize(slots);
  for (size_t k = 0; k < slots; ++k) {
    Slot& slot = slots_[k];
    if (AIErr err = allocateSegments(kLongestPath, "buffer 2 for segments", &slot.source)) return err;
    if (k == 0)
      slot.out = g->segmentBuffer;
    else if (AIErr err = allocateSegments(kSegmentBufferCount, "worker buffer for segments", &slot.out))
      return err;
  }
  return kNoErr;
}

void PreviewDrag::freeBuffers() {
  for (size_t k = 0; k < slots_.size(); ++k) {
    disposeBlock(slots_[k].source);
    if (k > 0) disposeBlock(slots_[k].out);
  }
  slots_.clear();
  disposeBlock(g->segmentBuffer);
}

void PreviewDrag::endOperation() {
  trace.release();
  freeBuffers();
  if (g->matchingArts) sAIBlockAlloc->DisposeBlock(g->matchingArts);
  g->matchingArts = nullptr;
}

AIErr PreviewDrag::gatherSelection() {
  endOperation();
  AIArtHandle** list = nullptr;
  int32_t count = 0;
  if (AIErr err = sAIMatchingArt->GetMatchingArt(kSelectedKinds, int16_t(std::size(kSelectedKinds)), &list, &count))
    return err;
  if (count == 0) {
    if (list) sAIBlockAlloc->DisposeBlock(list);
    return kNoSelectionErr;
  }
  g->matchingArts = list;
  gCount = count;
  return kNoErr;
}

void PreviewDrag::startOperation(const AIToolMessage* message) {
  g->first_f = 1;
  g->downPoint = g->lastPoint = g->currentPoint = message->cursor;
  trace.restart(message->cursor);
  g->downTime = message->event.when;
}

bool PreviewDrag::isClick(const AIToolMessage* message) const {
  const uint32_t elapsed = message->event.when - static_cast<uint32_t>(g->downTime);
  return elapsed <= kClickTicks && g->first_f && areNearRealPoints(&g->currentPoint, &g->lastPoint, kClickSlack);
}

AIErr PreviewDrag::endStep(AIErr err, bool transformed) {
  // Whatever changed, the next step has to undo.
  if (transformed || !err) g->first_f = 0;
  if (!transformed) freeBuffers();
  return err;
}

AIErr PreviewDrag::mouseDown(AIToolMessage* message) {
  if (AIErr err = gatherSelection()) return err;
  AIRealRect bounds = g->bounds;
  if (AIErr err = unionOfPathBounds(*g->matchingArts, gCount, &bounds)) {
    // Without its bounds the operation cannot drag: it is over.
    endOperation();
    return err;
  }
  g->bounds = bounds;
  startOperation(message);
  return kNoErr;
}

AIErr PreviewDrag::drag(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewDriver& driver) {
  // Such a driver writes g->segmentBuffer and the tool's globals: one path at
  // a time, on this thread.
  const PreviewRefit refit = {[](bool) { return true; },
                              [&driver](std::span<AIPathSegment> source, bool closed, bool horizontal, AIPathSegment*) {
                                return driver(source, closed, horizontal);
                              }};
  return step(message, settings, refit, false);
}

AIErr PreviewDrag::drag(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewRefit& refit) {
  return step(message, settings, refit, true);
}

AIErr PreviewDrag::step(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewRefit& refit,
                        bool parallel) {
  if (!g->matchingArts) {
    freeBuffers();
    return kNoErr;
  }
  // Each step transforms the untouched paths anew.
  if (!g->first_f)
    if (AIErr err = sAIUndo->UndoChanges()) return err;
  const int32_t modifiers = message->event.modifiers;
  const bool horizontal = (modifiers & kToolModifierOption) != 0;
  g->currentPoint = snapped(message->cursor, modifiers);
  toolTrackCursor(message);

  if (isClick(message)) {
    freeBuffers();
    return kNoErr;
  }
  if (settings.trace_f && settings.traceKind == 0)
    if (AIErr err = trace.sample(g->currentPoint, g->downPoint, settings.traceLeave, settings.traceStartsAtDown)) {
      freeBuffers();
      return err;
    }
  const size_t slots = parallel ? std::min<size_t>(WorkerPool::shared().size(), size_t(gCount)) : 1;
  if (AIErr err = takeBuffers(slots)) {
    freeBuffers();
    return err;
  }

  bool transformed = false;
  const AIErr err = transformPaths(refit.prepare(horizontal), horizontal, refit, &transformed);
  if (!err) gHrz_f = horizontal;
  return endStep(err, transformed);
}

AIErr PreviewDrag::runOnPaths(const SegmentDriver& driver, bool* transformed) {
  if (AIErr err = takeBuffers(1)) return err;
  const PreviewRefit refit = {[](bool) { return true; },
                              [&driver](std::span<AIPathSegment> source, bool closed, bool, AIPathSegment*) {
                                return driver(source, closed);
                              }};
  return transformPaths(true, false, refit, transformed);
}

AIErr PreviewDrag::runOnPath(AIArtHandle art, const SegmentDriver& driver, bool* transformed, PathWrite write) {
  if (AIErr err = takeBuffers(1)) return err;
  const Slot& slot = slots_[0];
  DriverPath path;
  if (AIErr err = readDriverPath(art, {slot.source, kLongestPath}, &path)) return err;
  if (path.count < 2) return kNoErr;
  path.written = driver({slot.source, size_t(path.count)}, path.closed);
  return writeDriverPath(path, write.fromCopy ? slot.source : slot.out, transformed, write.selects);
}

// The paths go a round of one per slot at a time: read here, refit on the
// workers (here alone when the round is small), written here in their order.
AIErr PreviewDrag::transformPaths(bool prepared, bool horizontal, const PreviewRefit& refit, bool* transformed) {
  struct Round {
    const PreviewRefit& refit;
    const bool prepared, horizontal;
    const std::vector<Slot>& slots;
    std::array<DriverPath, WorkerPool::kMaxWorkers> paths{};

    void refitPath(size_t k) {
      DriverPath& path = paths[k];
      const Slot& slot = slots[k];
      path.written = prepared ? refit.refit({slot.source, size_t(path.count)}, path.closed, horizontal, slot.out) : 0;
    }
  } round{refit, prepared, horizontal, slots_};
  // One pointer: the pool's std::function keeps it without allocating.
  const auto work = [&round](size_t k) { round.refitPath(k); };

  AIArtHandle* arts = *g->matchingArts;
  for (int32_t i = 0; i < gCount;) {
    AIErr readError = kNoErr;
    size_t taken = 0;
    int64_t anchors = 0;
    for (; i < gCount && taken < slots_.size() && !readError; ++i) {
      if (!isPath(arts[i], &readError)) continue;
      DriverPath& path = round.paths[taken];
      readError = readDriverPath(arts[i], {slots_[taken].source, kLongestPath}, &path);
      if (!readError && path.count >= 2) {
        anchors += path.count;
        ++taken;
      }
    }
    if (anchors >= kParallelAnchors)
      WorkerPool::shared().run(taken, work);
    else
      for (size_t k = 0; k < taken; ++k) work(k);
    for (size_t k = 0; k < taken; ++k)
      if (AIErr err = writeDriverPath(round.paths[k], slots_[k].out, transformed)) return err;
    if (readError) return readError;
  }
  return kNoErr;
}

AIErr PreviewDrag::mouseUp(AIToolMessage* message) {
  AIErr result = kNoErr;
  const bool previewed = g->matchingArts && !g->first_f;
  // Trace copies are not made: with trace on, the last step stays as well.
  if (previewed && (message->event.modifiers & kToolModifierDiscard)) result = sAIUndo->UndoChanges();
  endOperation();
  g->lastPoint = g->currentPoint;
  return result;
}
