/*
 * Turns mouse events into an undoable preview over the selected paths. mouseDown fills
 * g->matchingArts and g->bounds; each drag goes through step, which undoes the last preview, sets
 * g->currentPoint and refits the paths again, and mouseUp settles the result and frees everything.
 * Two values in g steer this: a null g->matchingArts makes step do nothing, and g->first_f stays 1
 * until a step has left something to undo. The segment buffers outlive a step, with the first
 * slot's output shared with g->segmentBuffer.
 */
#include "PreviewDrag.h"

#include <algorithm>

#include "AIMatchingArt.h"
#include "AIUndo.h"
#include "PathDriverRun.h"
#include "RefitLimits.h"
#include "TraceCopies.h"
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

// False means either another kind of art or a failed call, so the caller has to look at *err
// before skipping the entry.
bool isPath(AIArtHandle art, AIErr* err) {
  int16_t type = kUnknownArt;
  *err = sAIArt->GetArtType(art, &type);
  return !*err && type == kPathArt;
}

// The union of the paths' bounds without their strokes; bounds is left alone
// when there is no path.
[[nodiscard]] AIErr unionOfPathBounds(AIArtHandle* arts, int32_t count, AIRealRect* bounds) {
  // The first path replaces *bounds instead of joining it; otherwise the caller's old rectangle
  // would widen the union.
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
  // With bounds from left 100 to right 300, Shift alone pins h to 200 and leaves v free; adding
  // Option pins v to the vertical middle and leaves h free.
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
  // freeBuffers is what disposes the slots' buffers, so it has to run before resize changes their
  // number. With an unchanged count, the buffers of the previous step are reused.
  if (slots_.size() != slots) freeBuffers();
  slots_.resize(slots);
  // A step that changed nothing gave back its output alone.
  if (!g->segmentBuffer)
    if (AIErr err = allocateSegments(kSegmentBufferCount, "g buffer for segments", &g->segmentBuffer)) return err;
  for (size_t k = 0; k < slots; ++k) {
    RefitSlot& slot = slots_[k];
    if (!slot.source)
      if (AIErr err = allocateSegments(kSlotSources, "buffer 2 for segments", &slot.source)) return err;
    // g->segmentBuffer holds one refit; the workers' own buffers pack several.
    if (k == 0) {
      // Set again on every call, because releaseOutput clears this pointer and g->segmentBuffer
      // may be a new block.
      slot.out = g->segmentBuffer;
    } else if (!slot.out) {
      if (AIErr err = allocateSegments(size_t(kSegmentBufferCount + kPackedRoom), "worker buffer for segments",
                                       &slot.out))
        return err;
      slot.packedRoom = kPackedRoom;
    }
  }
  return kNoErr;
}

void PreviewDrag::releaseOutput() {
  disposeSegments(g->segmentBuffer);
  if (!slots_.empty()) slots_[0].out = nullptr;
}

void PreviewDrag::freeBuffers() {
  for (size_t k = 0; k < slots_.size(); ++k) {
    disposeSegments(slots_[k].source);
    // Slot 0's output is g->segmentBuffer itself, disposed below; disposing it here as well would
    // free it twice.
    if (k > 0) disposeSegments(slots_[k].out);
  }
  slots_.clear();
  areaSplits_.clear();
  disposeSegments(g->segmentBuffer);
}

void PreviewDrag::endOperation() {
  trace.release();
  freeBuffers();
  if (g->matchingArts) ignoreError(sAIBlockAlloc->DisposeBlock(g->matchingArts), DropReason::nobodyToAnswer);
  g->matchingArts = nullptr;
}

AIErr PreviewDrag::gatherSelection() {
  endOperation();
  AIArtHandle** list = nullptr;
  int32_t count = 0;
  if (AIErr err = sAIMatchingArt->GetMatchingArt(kSelectedKinds, int16_t(std::size(kSelectedKinds)), &list, &count))
    return err;
  if (count == 0) {
    // The host may hand back a list even with no matches, and nothing else would own it.
    if (list) ignoreError(sAIBlockAlloc->DisposeBlock(list), DropReason::cleanupAfterFirstError);
    return kNoSelectionErr;
  }
  // Stored only once there is something to work on. After any failure above, g->matchingArts is
  // still null from endOperation, so later drags and the mouse-up find no operation.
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
  // The unsigned difference stays right when the tick counter wraps: down at 4294967290 and now at
  // 5 gives 11.
  const uint32_t elapsed = message->event.when - static_cast<uint32_t>(g->downTime);
  // Once a step has cleared first_f, coming back to the down point is an ordinary drag step,
  // however little time has passed.
  return elapsed <= kClickTicks && g->first_f && areNearRealPoints(&g->currentPoint, &g->lastPoint, kClickSlack);
}

// Call it last in a step, with the flag the path loop filled in. An error before any path changed
// leaves first_f as it was, while a step that succeeds without changing a path clears it but still
// gives up its output buffer.
AIErr PreviewDrag::endStep(AIErr err, bool transformed) {
  // A step that fails part-way is taken back whole: no half-written path is
  // left to see or to keep at mouse-up. The area tools' oval goes with it.
  if (err && transformed) {
    g->feedbackArt = nullptr;
    ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
  }
  // Whatever changed, the next step has to undo.
  if (transformed || !err) g->first_f = 0;
  if (!transformed) releaseOutput();
  return err;
}

AIErr PreviewDrag::mouseDown(AIToolMessage* message) {
  if (AIErr err = gatherSelection()) return err;
  // Starts from the present bounds, because a selection without paths leaves the rectangle
  // untouched. g->bounds itself is replaced only after the union succeeded.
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
                                // The output pointer can be ignored: a step that is not parallel
                                // has one slot, and that slot's output is g->segmentBuffer, where
                                // the driver writes.
                                return driver(source, closed, horizontal);
                              }};
  return step(message, settings, refit, false);
}

AIErr PreviewDrag::drag(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewRefit& refit) {
  return step(message, settings, refit, true);
}

// The order matters: the undo comes first so that the paths are read in their original shape, and
// g->currentPoint is set before the click test, the trace sample and the refit, which all depend
// on it. The exits before the path loop free the buffers, except for a failed undo.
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
  ignoreError(toolTrackCursor(message), DropReason::optional);

  if (isClick(message)) {
    freeBuffers();
    return kNoErr;
  }
  if (settings.trace_f && settings.traceKind == 0)
    if (AIErr err = sample(settings)) {
      freeBuffers();
      return err;
    }
  // With 8 workers and 3 gathered entries this takes 3 slots. gCount is at least 1 here, since
  // gatherSelection refuses an empty selection, and it stays fixed during the drag, so takeBuffers
  // can keep its buffers.
  const size_t slots = parallel ? std::min<size_t>(WorkerPool::shared().size(), size_t(gCount)) : 1;
  if (AIErr err = takeBuffers(slots)) {
    freeBuffers();
    return err;
  }

  bool transformed = false;
  // prepare is evaluated as an argument, so it has finished on this thread before any path is
  // refit.
  const AIErr err = transformPaths(refit.prepare(horizontal), horizontal, refit, &transformed);
  // Recorded only on success, because tracePoints later repeats this variant for the copies.
  if (!err) gHrz_f = horizontal;
  return endStep(err, transformed);
}

AIErr PreviewDrag::sample(const PreviewDragSettings& settings) {
  if (!trace.isFarFromSample(g->currentPoint, settings.traceLeave)) return kNoErr;
  // The first sample of such a trace makes two entries, the down point at index 0 and the current
  // point at 1; each later one adds a single entry.
  const bool withDown = settings.traceStartsAtDown && trace.gTraceCount == 0;
  if (AIErr err = withDown ? trace.append({g->downPoint, g->currentPoint}) : trace.append({g->currentPoint}))
    return err;
  trace.gPrvEndPoint = g->currentPoint;
  return kNoErr;
}

AIErr PreviewDrag::runOnPaths(const AreaDriver& driver, bool* transformed) {
  return runAreaDriver({*g->matchingArts, size_t(gCount)}, driver, transformed);
}

AIErr PreviewDrag::runOnPath(AIArtHandle art, const AreaDriver& driver, bool* transformed) {
  return runAreaDriver({&art, 1}, driver, transformed);
}

AIErr PreviewDrag::runAreaDriver(std::span<const AIArtHandle> arts, const AreaDriver& driver, bool* transformed) {
  // Takes the whole pool whatever the number of paths, so area runs over one path and over many
  // share the same slots without reallocating.
  if (AIErr err = takeBuffers(WorkerPool::shared().size())) return err;
  const AreaRefitSteps steps(driver, areaSplits_);
  ArtPaths paths(arts, transformed);
  return refitPathRounds(paths, slots_, steps.steps());
}

AIErr PreviewDrag::runOnPath(AIArtHandle art, const SegmentDriver& driver, bool* transformed, PathWrite write) {
  // When an area run left several slots, asking for one frees them all and allocates anew,
  // g->segmentBuffer included.
  if (AIErr err = takeBuffers(1)) return err;
  const RefitSlot& slot = slots_[0];
  DriverPath path;
  if (AIErr err = readDriverPath(art, {slot.source, kLongestPath}, &path)) return err;
  // A path needs two segments to have a piece between anchors; a shorter one is left as it is,
  // without an error.
  if (path.count < 2) return kNoErr;
  path.written = driver({slot.source, size_t(path.count)}, path.closed);
  // The count in path.written applies to whichever buffer the driver filled, so write.fromCopy has
  // to match the driver: source for changes made in place, the output otherwise.
  return writeDriverPath(path, write.fromCopy ? slot.source : slot.out, transformed, write.selects);
}

AIErr PreviewDrag::transformPaths(bool prepared, bool horizontal, const PreviewRefit& refit, bool* transformed) {
  PathRefitSteps steps;
  steps.refit = [&](size_t, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
    // When prepare answered false, every path gets a count of 0, which leaves it unchanged, and
    // the step still counts as successful.
    return prepared ? refit.refit(source, closed, horizontal, out) : 0;
  };
  ArtPaths paths({*g->matchingArts, size_t(gCount)}, transformed);
  return refitPathRounds(paths, slots_, steps);
}

AIErr PreviewDrag::mouseUp(AIToolMessage* message, const TraceRun& traceRun) {
  AIErr result = kNoErr;
  const int32_t modifiers = message->event.modifiers;
  const bool previewed = g->matchingArts && !g->first_f;
  // g->segmentBuffer is kept only while the last step changed a path, so a preview without effect
  // asks no question. Discarding above the trace branch does not depend on this test.
  const bool moved = g->segmentBuffer && !areNearRealPoints(&g->currentPoint, &g->lastPoint, kReleaseSlack);
  if (previewed && (modifiers & kToolModifierDiscard))
    result = sAIUndo->UndoChanges();
  else if (previewed && moved && traceRun)
    result = askAndTrace(traceRun, modifiers);
  // Runs after the trace, whose copies still need the sampled points, and also after an error, so
  // that no operation outlives its mouse-up.
  endOperation();
  g->lastPoint = g->currentPoint;
  return result;
}

AIErr PreviewDrag::tracePoints(const PreviewRefit& refit, const TracePlan& plan, bool command) {
  // Taken from the last completed step, not from the keys held at mouse-up, so the copies match
  // the preview.
  const bool horizontal = gHrz_f;
  const SegmentDriver driver = [&refit, horizontal](std::span<AIPathSegment> source, bool closed) {
    // g->segmentBuffer is read when the driver runs, not when the lambda is made: runOnPath calls
    // takeBuffers first, which may have replaced the block.
    return refit.refit(source, closed, horizontal, g->segmentBuffer);
  };
  const TracePathDriver onPath = [this, &driver](AIArtHandle path) {
    bool transformed = false;
    return runOnPath(path, driver, &transformed, {});
  };
  TraceDriver copies;
  copies.load = [this](int32_t k) { g->currentPoint = trace[k]; };
  copies.transform = [&](AIArtHandle copy, bool) {
    // prepare runs again for each copy because load has just moved g->currentPoint. If it answers
    // false, the copy stays untransformed and the trace goes on.
    return refit.prepare(horizontal) ? createTransformPaths(copy, onPath) : kNoErr;
  };
  return makeTraceCopies(plan, copies, gCount, command);
}
