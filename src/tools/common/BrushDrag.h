// The mouse protocol of the brush tools (Craft, Roughening, Broom): a round
// area of the record's radius, shown as an oval, around the mouse-down point
// (or the cursor, for the incremental move). Mouse-down fixes the operation's
// mode by the cursor the core's tracking chose: add-point (Shift+Option,
// Craft and Roughening: one anchor added where the click hits a path, nothing
// else), resize (Option: no art gathered) or brush. A drag step with Option
// held resizes the radius around the area's centre and undoes any preview;
// a plain step undoes the previous one (the incremental move never does),
// accumulates the drag and runs the tool's driver. Mouse-up keeps the last
// step, discards the operation with kToolModifierDiscard or, with trace on,
// replaces it by trace copies.
#pragma once
#include <cstdint>

#include "AITool.h"
#include "ErrorFunction.h"
#include "PreviewDrag.h"
#include "TraceBuffer.h"
#include "TraceCopies.h"

struct BrushTool {
  int16_t idleCursor;  // the core's cursor without modifiers
  int16_t dragCursor;  // set by a plain step
  bool addsPoints;     // Craft and Roughening
  // Craft and Broom: the CraftTransform kinds, Shift's axis lock and the
  // release beside the down point; else Roughening's amounts and seed.
  bool moves;
  double scaleStep;  // the scale added per point dragged up
  // Broom: after a resize, and after a step that changed nothing, the next
  // step does not undo.
  bool stepsFromScratch;
};

// Runs the tool's driver over the gathered art for the step.
using BrushPaths = ErrorFunction<AIErr(PreviewDrag& selection, bool* transformed)>;
// Transforms one trace copy; grouped: the source is a group the trace made.
using BrushCopy = ErrorFunction<AIErr(PreviewDrag& selection, AIArtHandle copy, bool grouped)>;

// What the Craft and Broom records say of their trace.
struct BrushTrace {
  uint8_t trace_f;
  int16_t traceKind;  // 0: free trace, sampled while dragging
  double traceLeave;
  double traceLeaveAngle;  // radians turned between the twirl's samples
  double traceStep;
};

class BrushDrag {
 public:
  explicit BrushDrag(const BrushTool& tool) : tool_(tool) {}

  // 0, '!sel' in brush mode when nothing suitable is selected, or the host's
  // code (add-point mode: the hit test's).
  [[nodiscard]] AIErr mouseDown(AIToolMessage* message, double radius);
  // transform is the record's kind (Craft and Broom); radius the record's,
  // which a resize step changes.
  // trace: the Craft and Broom records' (Roughening samples nothing).
  [[nodiscard]] AIErr drag(AIToolMessage* message, int16_t transform, AIReal& radius, const BrushPaths& paths,
             const BrushTrace* trace = nullptr);
  // With a trace to run, asks the trace question when the drag changed paths
  // and ended no resize (Craft and Broom: away from the mouse-down point, not
  // Craft's Shift+Option).
  [[nodiscard]] AIErr mouseUp(AIToolMessage* message, const TraceRun& traceRun = nullptr);
  // The Craft and Broom trace: the free trace's samples ending at cursor, or
  // the drag's move, scale or twirl grown by the profile.
  [[nodiscard]] AIErr traceMoves(int16_t transform, const BrushTrace& trace, AIRealPoint cursor, const BrushCopy& copy, bool command);
  PreviewDrag& selection() { return selection_; }
  // Frees what the operation holds: also what one left that had no mouse-up.
  void endOperation();

 private:
  [[nodiscard]] AIErr resize(AIToolMessage* message, AIReal& radius);
  void lockAxis(int32_t modifiers);
  void accumulate(int16_t transform, int32_t modifiers);
  [[nodiscard]] AIErr sample(int16_t transform, const BrushTrace& trace);
  [[nodiscard]] AIErr movePoints(int16_t transform, const TraceKind& kind, double traceStep, AIRealPoint cursor);

  BrushTool tool_;
  PreviewDrag selection_;
  TraceBuffer<BrushTraceEntry> trace_;
  // Shift's axis lock: 0 undecided, 1 horizontal (v kept), 2 vertical.
  int16_t gMoveDirction = 0;
};
