// The mouse protocol the Warp and Wave tools share: mouse-down gathers the
// selection, each drag step undoes the previous one and runs the tool's driver
// over every selected path for the new cursor position, mouse-up keeps the
// last step, discards it or, with trace on, replaces it by trace copies. The
// drag state lives in g; the rest in the PreviewDrag of each tool's handler
// file. The area tools (Lens, Craft, Roughening, Broom) build their own
// protocol from its parts.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "AITool.h"
#include "AreaDriverRun.h"
#include "PathDriverRun.h"
#include "PieceLoop.h"
#include "TraceBuffer.h"
#include "TraceCopies.h"

// Released this close to the mouse-down point, a drag or a move asks no trace
// question.
inline constexpr double kReleaseSlack = 1;

// What a step reads of the tool's record.
struct PreviewDragSettings {
  uint8_t trace_f;
  int16_t traceKind;  // 0: free trace, sampled while dragging
  double traceLeave;
  // The kinds whose trace starts at the mouse-down point.
  bool traceStartsAtDown;
};

// The tool's driver over one path's segments, horizontal while Option is held;
// answers the count of g->segmentBuffer to write (0: leave the path).
using PreviewDriver = std::function<int32_t(std::span<AIPathSegment> source, bool closed, bool horizontal)>;

// A driver split so that paths can be refit on worker threads. prepare runs
// once a step on the host's thread and sets what the point procedures read
// (false: the step leaves every path as it was). refit may run on any thread
// and at the same time as other paths' refits: it changes only source and out
// (room for kSegmentBufferCount) and answers the count of out to write.
struct PreviewRefit {
  std::function<bool(bool horizontal)> prepare;
  std::function<int32_t(std::span<AIPathSegment> source, bool closed, bool horizontal, AIPathSegment* out)> refit;
};

// A driver over one path's segments, run on the host's thread: answers the
// count of g->segmentBuffer (or of source, for a driver that changes its copy
// in place) to write (0: leave the path).
using SegmentDriver = std::function<int32_t(std::span<AIPathSegment> source, bool closed)>;

// How runOnPath writes a path back.
struct PathWrite {
  bool fromCopy = false;  // the driver changed its copy in place (optical Lens, Broom)
  bool selects = true;    // the whole path selected afterwards
};

struct PreviewDrag {
  int32_t gCount = 0;  // entries of g->matchingArts
  uint8_t gHrz_f = 0;  // Option held in the last completed step
  // The Warp and Wave tools' trace points.
  TraceBuffer<AIRealPoint> trace;

  // 0, '!sel' when nothing suitable is selected, or the host's code.
  [[nodiscard]] AIErr mouseDown(AIToolMessage* message);
  [[nodiscard]] AIErr drag(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewDriver& driver);
  // The same step with the paths refit on the worker pool when there is
  // enough work; the document it leaves is the same as with one thread.
  [[nodiscard]] AIErr drag(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewRefit& refit);
  // Discards the drag with the modifier bit kToolModifierDiscard, even when
  // the cursor came back to the mouse-down point. Otherwise, with trace on
  // (a trace to run) and the cursor away from the mouse-down point, asks the
  // trace question; the last step is the tool's result unless the user said
  // yes.
  [[nodiscard]] AIErr mouseUp(AIToolMessage* message, const TraceRun& trace = nullptr);
  // The Warp and Wave copies: entry k of trace loaded as the drag point, the
  // copy's paths refit for it in the variant of the last completed step.
  [[nodiscard]] AIErr tracePoints(const PreviewRefit& refit, const TracePlan& plan, bool command);

  // The parts.
  // Ends any earlier operation, then keeps the selected art in
  // g->matchingArts and gCount: 0, '!sel' when nothing suitable is selected,
  // or the host's code.
  [[nodiscard]] AIErr gatherSelection();
  // The drag state of a new operation: nothing done yet, the down point,
  // last point and current point at the cursor, the down time, no trace.
  void startOperation(const AIToolMessage* message);
  // A short jiggle right after mouse-down is a click, not a drag.
  bool isClick(const AIToolMessage* message) const;
  // Runs an area tool's driver on every gathered entry that is a path,
  // through the same loop as a drag step, the paths refit on the worker pool
  // when there is enough work (the document it leaves is the same as with
  // one thread); stops at the first error. *transformed turns true once a
  // path changed.
  [[nodiscard]] AIErr runOnPaths(const AreaDriver& driver, bool* transformed);
  // Runs the driver on one path the tool chose itself.
  [[nodiscard]] AIErr runOnPath(AIArtHandle art, const SegmentDriver& driver, bool* transformed, PathWrite write);
  // An area tool's driver on one path (a trace copy's), as runOnPaths runs it.
  [[nodiscard]] AIErr runOnPath(AIArtHandle art, const AreaDriver& driver, bool* transformed);
  // After a step's paths: the next step undoes whatever changed; the output
  // buffer (g->segmentBuffer) is kept exactly while the step changed a path.
  // Answers err.
  [[nodiscard]] AIErr endStep(AIErr err, bool transformed);
  // Frees what an operation holds: also what one left that had no mouse-up.
  void endOperation();
  void freeBuffers();

 private:
  [[nodiscard]] AIErr step(AIToolMessage* message, const PreviewDragSettings& settings, const PreviewRefit& refit, bool parallel);
  // A free trace's sample of the step's drag point, when it lies far enough
  // from the previous one.
  [[nodiscard]] AIErr sample(const PreviewDragSettings& settings);
  [[nodiscard]] AIErr transformPaths(bool prepared, bool horizontal, const PreviewRefit& refit, bool* transformed);
  // The slots' buffers, the first one's output being g->segmentBuffer: taken
  // by the first step that has paths to transform and kept for the steps
  // after it, so that a step allocates nothing.
  [[nodiscard]] AIErr takeBuffers(size_t slots);
  // Gives back g->segmentBuffer alone, the first slot's output.
  void releaseOutput();

  [[nodiscard]] AIErr runAreaDriver(std::span<const AIArtHandle> arts, const AreaDriver& driver, bool* transformed);

  std::vector<RefitSlot> slots_;
  // Each path's area pre-split in a round, kept with the buffers.
  AreaSplits areaSplits_;
};
