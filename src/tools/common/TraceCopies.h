// Trace copies: with trace on, a tool's mouse-up does not keep its last
// preview. Once the user agrees, it undoes the preview and lays down copies
// of the selection, each transformed for one trace point, so that they show
// the distortion growing from nothing to the final drag (and, with a return
// pass, shrinking back). A tool describes its trace by a plan (how many
// entries, which are copied, whether they replace the selection) and a
// driver (how an entry loads into the drag state, how a copy is transformed).
#pragma once
#include <cstdint>
#include <functional>

#include "AIArt.h"
#include "ErrorFunction.h"

inline constexpr const char* kTraceQuestion =
    "Depending on the object of Trace or the number of steps, a large number of paths will be created.\nProceed?\n"
    "To stop Trace, please uncheck 'Trace' option.";

// What a mouse-up runs once the user said yes and the preview is undone,
// with the mouse-up's Command state: 0 or the first host error.
using TraceRun = ErrorFunction<AIErr(bool command)>;

// Asks the trace question; on yes undoes the preview and runs the trace when
// the mouse-down gathered art. Anything but yes keeps the preview.
[[nodiscard]] AIErr askAndTrace(const TraceRun& run, int32_t modifiers);

enum class TraceProfile : int16_t { kLinear, kEaseIn, kEaseOut };
// f(k / n): t, t² or 1 − (t − 1)².
double traceFraction(TraceProfile profile, int32_t k, int32_t n);

// A trace kind of a tool whose interpolated kinds start at firstInterpolated
// (Warp, Lens, Craft, Broom 1; Wave 2; Roughening 0): the three profiles,
// then the same with a return pass; kind 0 below them is the free trace.
struct TraceKind {
  bool free;
  TraceProfile profile;
  bool returnPass;
};
TraceKind readTraceKind(int16_t traceKind, int16_t firstInterpolated);
// The record's step count as the count of interpolated steps.
int32_t traceStepCount(double traceStep);

struct TracePlan {
  int32_t count = 0;  // entries
  int32_t first = 1;  // the first entry copied; entry 0 is often the unchanged state
  bool returnPass = false;
  bool replaces = false;  // the copies replace the selection
  // Each copy is made from the previous one (the incremental move); an entry
  // that does not stay loses its copy once the next one exists.
  bool chains = false;
};

struct TraceDriver {
  std::function<void(int32_t k)> load;  // entry k into the drag state
  // Transforms one copy; grouped: the source is a group the trace made.
  ErrorFunction<AIErr(AIArtHandle copy, bool grouped)> transform;
  std::function<bool(int32_t k)> stays;  // chains only
  // Before a copy of entry k is transformed; returning in the return pass.
  std::function<void(int32_t k, bool returning)> beforeTransform;
};

// Assembles a source from each layer's part of the mouse-down's list
// (g->matchingArts, count entries: several objects of a layer are first
// grouped) and lays the copies, each beside its own source; with command the
// copies of each trace point in a layer of their own. Any host error ends it
// at once, and so does the work bound (the anchors of every source's copies,
// counted before they are laid and as they are transformed): the trace is
// then taken back whole, the drag with it, and the error answered.
[[nodiscard]] AIErr makeTraceCopies(const TracePlan& plan, const TraceDriver& driver, int32_t count, bool command);

// Runs driver on every selected path of a copy: through groups, compound
// paths and the edit art of plug-in art.
using TracePathDriver = ErrorFunction<AIErr(AIArtHandle path)>;
[[nodiscard]] AIErr createTransformPaths(AIArtHandle copy, const TracePathDriver& driver);

// The same for the drivers that move or scale whole objects about a
// reference point: a path's own centre, or with groupAsOne that of the
// top-level container it lies in.
using TraceReferenceDriver = ErrorFunction<AIErr(AIArtHandle path, AIRealPoint reference)>;
[[nodiscard]] AIErr createOptTransformPaths(AIArtHandle copy, bool grouped, bool groupAsOne, const TraceReferenceDriver& driver);
