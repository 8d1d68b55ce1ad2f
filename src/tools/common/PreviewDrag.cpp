#include "PreviewDrag.h"

#include "AIMatchingArt.h"
#include "AIUndo.h"
#include "PathDriverRun.h"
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

void freeSegmentBuffer() {
  if (g->segmentBuffer) sAIBlockAlloc->DisposeBlock(g->segmentBuffer);
  g->segmentBuffer = nullptr;
}

AIErr takeSegmentBuffer() {
  if (g->segmentBuffer) return kNoErr;
  void* block = nullptr;
  if (AIErr err =
          sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * kSegmentBufferCount, "g buffer for segments", &block))
    return err;
  g->segmentBuffer = static_cast<AIPathSegment*>(block);
  return kNoErr;
}

void PreviewDrag::endOperation() {
  trace.release();
  freeSegmentBuffer();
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

AIErr PreviewDrag::runOnPaths(const SegmentDriver& driver, bool* transformed, const DriverRunOptions& options) {
  AIErr err = kNoErr;
  AIArtHandle* arts = *g->matchingArts;
  for (int32_t i = 0; i < gCount && !err; ++i)
    if (isPath(arts[i], &err)) err = runDriverOnPath(arts[i], driver, transformed, options);
  return err;
}

AIErr PreviewDrag::endStep(AIErr err, bool transformed) {
  // Whatever changed, the next step has to undo.
  if (transformed || !err) g->first_f = 0;
  if (!transformed) freeSegmentBuffer();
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
  if (!g->matchingArts) {
    freeSegmentBuffer();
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
    freeSegmentBuffer();
    return kNoErr;
  }
  if (settings.trace_f && settings.traceKind == 0)
    if (AIErr err = trace.sample(g->currentPoint, g->downPoint, settings.traceLeave, settings.traceStartsAtDown)) {
      freeSegmentBuffer();
      return err;
    }
  if (AIErr err = takeSegmentBuffer()) return err;

  bool transformed = false;
  const AIErr err = runOnPaths(
      [&](std::span<AIPathSegment> source, bool closed) { return driver(source, closed, horizontal); }, &transformed);
  if (!err) gHrz_f = horizontal;
  return endStep(err, transformed);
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
