// What the Warp, Wave and Lens effect runs share: the tools' drag state kept
// aside while a run fills it with a simulated drag, the drag across the art's
// bounds, and the walk that runs a tool's driver over every path of the art.
#pragma once
#include <cstdint>
#include <functional>

#include "AIArt.h"
#include "AITypes.h"
#include "tools/common/AreaDriverRun.h"
#include "tools/common/PathDriverRun.h"

// A run sets the drag state a tool's drag may be in the middle of (the host
// re-runs an effect whose source a drag step changed): this keeps the tool's
// bounds and points and puts them back when it ends. (The walk keeps the
// tool's segment buffer itself.)
class SavedDragState {
 public:
  SavedDragState();
  ~SavedDragState();
  SavedDragState(const SavedDragState&) = delete;
  SavedDragState& operator=(const SavedDragState&) = delete;

 private:
  AIRealRect bounds_;
  AIRealPoint downPoint_, lastPoint_, currentPoint_, areaCenter_;
};

// Where a simulated drag starts across the art: its centre line, or the low
// edge (bottom, left when horizontal) or high edge (top, right).
enum class DragAnchor : uint8_t { centre, lowEdge, highEdge };

// The art's bounds without strokes; the drag from the anchor by bend of the
// art's height (width when horizontal), its line moved across by centre of the
// width (height). A flat art is widened to 5 % of its length for the drag;
// g->bounds keeps the art's own. Sets g->bounds, g->downPoint, g->lastPoint
// and g->currentPoint.
[[nodiscard]] AIErr simulateDrag(AIArtHandle art, int32_t orientation, DragAnchor anchor, double bend, double centre);

// A tool's driver, split as its drag splits it. prepare runs once a run, on
// the host's thread, and sets what the refits read (false: the run leaves the
// art). refit runs once a path: on the worker pool beside other paths' refits
// when onWorkers, otherwise on the host's thread with g->segmentBuffer as its
// out. It changes its copy of the path (source). An area driver (the Lens's)
// takes refit's place: its paths are refit on the worker pool as a drag
// step's are.
struct EffectRefit {
  std::function<bool()> prepare;
  PathRefit refit;
  bool onWorkers = false;
  const AreaDriver* area = nullptr;
};

// Runs the refit over the paths of the art and its following siblings, groups
// and compound paths walked into, other art skipped; the paths it writes keep
// their selection. g->segmentBuffer is the walk's own while it runs; what was
// there before is put back. The first host error ends the walk; paths done
// before it stay changed. Refits that would make more than the work bound
// allows end it with kOutOfMemoryErr.
[[nodiscard]] AIErr walkEffectArt(AIArtHandle art, const EffectRefit& refit);
