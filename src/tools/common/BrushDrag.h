// The mouse protocol of the brush tools (Craft, Roughening, Broom): a round
// area of the record's radius, shown as an oval, around the mouse-down point
// (or the cursor, for the incremental move). Mouse-down fixes the operation's
// mode by the cursor the core's tracking chose: add-point (Shift+Option,
// Craft and Roughening: one anchor added where the click hits a path, nothing
// else), resize (Option: no art gathered) or brush. A drag step with Option
// held resizes the radius around the area's centre and undoes any preview;
// a plain step undoes the previous one (the incremental move never does),
// accumulates the drag and runs the tool's driver. Mouse-up keeps the last
// step, or discards the operation with kToolModifierDiscard.
#pragma once
#include <cstdint>
#include <functional>

#include "AITool.h"
#include "PreviewDrag.h"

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
using BrushPaths = std::function<AIErr(PreviewDrag& selection, bool* transformed)>;

class BrushDrag {
 public:
  explicit BrushDrag(const BrushTool& tool) : tool_(tool) {}

  // 0, '!sel' in brush mode when nothing suitable is selected, or the host's
  // code (add-point mode: the hit test's).
  AIErr mouseDown(AIToolMessage* message, double radius);
  // transform is the record's kind (Craft and Broom); radius the record's,
  // which a resize step changes.
  AIErr drag(AIToolMessage* message, int16_t transform, AIReal& radius, const BrushPaths& paths);
  AIErr mouseUp(AIToolMessage* message);

 private:
  AIErr resize(AIToolMessage* message, AIReal& radius);
  void lockAxis(int32_t modifiers);
  void accumulate(int16_t transform, int32_t modifiers);

  BrushTool tool_;
  PreviewDrag selection_;
  // Shift's axis lock: 0 undecided, 1 horizontal (v kept), 2 vertical.
  int16_t gMoveDirction = 0;
};
