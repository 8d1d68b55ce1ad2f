// A drag step of each distortion tool through the stand-in host, as the user
// drags: the undo of the previous step, the drivers over every selected path
// and the writes to the document. One path of 10,000 anchors, or 100 paths of
// 1,000; the area tools with an area 50 points wide, or one covering all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "../BenchChecks.h"
#include "AITool.h"
#include "DragStepBench.h"
#include "tools/broom/BroomToolParams.h"
#include "tools/craft/CraftToolParams.h"
#include "tools/lens/LensToolParams.h"
#include "tools/rough/RoughToolParams.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveToolParams.h"

namespace {

// The tool selected in a document of selected rings, its controller
// publishing its record.
template <class Record>
class ToolDrag {
 public:
  // others: unselected paths of four anchors beside the rings, which no step touches.
  ToolDrag(const char* tool, Record*& published, int pathCount, int anchors, int others = 0) : published_(published) {
    plugin_.start();
    plugin_.host.newDocument();
    mustSucceed(plugin_.host.selectTool(tool));
    for (int k = 0; k < others; ++k) {
      const AIReal h = AIReal(-10 - 10 * (k % 500)), v = AIReal(-10 - 10 * (k / 500));
      const AIPathSegment corners[4] = {{{h, v}, {h, v}, {h, v}, true},
                                        {{h - 5, v}, {h - 5, v}, {h - 5, v}, true},
                                        {{h - 5, v - 5}, {h - 5, v - 5}, {h - 5, v - 5}, true},
                                        {{h, v - 5}, {h, v - 5}, {h, v - 5}, true}};
      AIArtHandle art = nullptr;
      mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art));
      mustSucceed(sAIPath->SetPathSegments(art, 0, 4, corners));
    }
    for (BenchPath& ring : makePaths(pathCount, anchors)) {
      AIArtHandle art = nullptr;
      mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art));
      mustSucceed(sAIPath->SetPathSegments(art, 0, int16_t(ring.segments.size()), ring.segments.data()));
      mustSucceed(sAIPath->SetPathClosed(art, true));
      mustSucceed(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected));
      arts_.push_back(art);
    }
    mustSucceed(plugin_.host.idle());
    bounds_ = unionBounds(pathCount, anchors);
  }
  ~ToolDrag() { mustSucceed(plugin_.host.quitApplication()); }

  bool ready() const { return published_ != nullptr; }
  // The anchors the rings have now.
  int64_t anchors() const {
    int64_t n = 0;
    for (AIArtHandle art : arts_) {
      int16_t count = 0;
      mustSucceed(sAIPath->GetPathSegmentCount(art, &count));
      n += count;
    }
    return n;
  }
  Record& record() { return *published_; }
  kxhost::Host& host() { return plugin_.host; }
  // Down left of the centre; the steps alternate between two points upward.
  AIRealPoint down() const { return at(0.4, 0.5); }
  AIRealPoint step(int64_t k) const { return at(0.45, 0.75 + 0.01 * double(k & 1)); }
  double width() const { return bounds_.right - bounds_.left; }
  double height() const { return bounds_.top - bounds_.bottom; }
  // Down and drag points shifted by (dh, dv).
  void shift(double dh, double dv) { bounds_ = {AIReal(bounds_.left + dh), AIReal(bounds_.top + dv),
                                                AIReal(bounds_.right + dh), AIReal(bounds_.bottom + dv)}; }

 private:
  AIRealPoint at(double fh, double fv) const {
    return {static_cast<AIReal>(bounds_.left + fh * (bounds_.right - bounds_.left)),
            static_cast<AIReal>(bounds_.bottom + fv * (bounds_.top - bounds_.bottom))};
  }

  InProcessPlugin plugin_;
  Record*& published_;
  AIRealRect bounds_{};
  std::vector<AIArtHandle> arts_;
};

// made: report the anchors the paths have after the last step.
template <class Record>
void runToolDrag(benchmark::State& state, ToolDrag<Record>& drag, bool made = false) {
  kxhost::Host& host = drag.host();
  mustSucceed(host.mouseDown(drag.down()));
  host.advanceClock(60);
  int64_t k = 0;
  for (auto _ : state)
    if (host.mouseDrag(drag.step(k++))) {
      state.SkipWithError("the drag step failed");
      break;
    }
  if (made) state.counters["anchors_made"] = double(drag.anchors());
  mustSucceed(host.mouseUp(drag.step(k), kToolModifierDiscard));
  reportAnchors(state, state.range(0) * state.range(1));
}

void BM_WarpToolDragStep(benchmark::State& state) {
  ToolDrag<WarpToolParams> drag("KALDORIX5: Warp Tool", gWpTpp, int(state.range(1)), int(state.range(0)));
  if (!drag.ready()) return state.SkipWithError("the tool has no record");
  drag.record().transform = static_cast<int16_t>(state.range(2));
  drag.record().marginRatio = 0.1;
  drag.record().perspective_f = 0;
  drag.record().trace_f = 0;
  runToolDrag(state, drag);
}

void BM_WaveToolDragStep(benchmark::State& state) {
  ToolDrag<WaveToolParams> drag("KALDORIX5: Wave Tool", gWvTpp, int(state.range(1)), int(state.range(0)));
  if (!drag.ready()) return state.SkipWithError("the tool has no record");
  drag.record().transform = static_cast<int16_t>(state.range(2));
  drag.record().cycle = 2;
  drag.record().trace_f = 0;
  runToolDrag(state, drag);
}

// anchors per path, paths, kind (Warp 0 edge oval, 6 bend; Wave 0 centre wave, 4 coil)
template <int64_t FirstKind, int64_t SecondKind>
void shapes(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {FirstKind, SecondKind}) {
    b->Args({10000, 1, kind});
    b->Args({1000, 100, kind});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WarpToolDragStep)->Apply(shapes<0, 6>);
BENCHMARK(BM_WaveToolDragStep)->Apply(shapes<0, 4>);

// The seconds of one Warp step (an edge oval) over a ring of 40 anchors in a
// document that also holds other paths, averaged over many steps.
double warpStepSeconds(int others) {
  constexpr int kSteps = 2000;
  ToolDrag<WarpToolParams> drag("KALDORIX5: Warp Tool", gWpTpp, 1, 40, others);
  if (!drag.ready()) return 0;
  drag.record().transform = 0;
  drag.record().marginRatio = 0.1;
  drag.record().perspective_f = 0;
  drag.record().trace_f = 0;
  kxhost::Host& host = drag.host();
  mustSucceed(host.mouseDown(drag.down()));
  host.advanceClock(60);
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kSteps; ++k) mustSucceed(host.mouseDrag(drag.step(k)));
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  mustSucceed(host.mouseUp(drag.step(kSteps), kToolModifierDiscard));
  return spent.count() / kSteps;
}

// A drag step on one small path costs what it touches: the same step in a
// document of 100,000 other paths against the path alone, measured in turn
// (the time reported is the step among the others; ratio their quotient).
void BM_WarpDragStepAmong100000Paths(benchmark::State& state) {
  double alone = 0, among = 0;
  for (auto _ : state) {
    const double thisAlone = warpStepSeconds(0);
    const double thisAmong = warpStepSeconds(100000);
    if (thisAlone == 0 || thisAmong == 0) return state.SkipWithError("the tool has no record");
    alone += thisAlone;
    among += thisAmong;
    state.SetIterationTime(thisAmong);
  }
  state.counters["alone_us"] = benchmark::Counter(alone * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["among_us"] = benchmark::Counter(among * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = among / alone;
}

BENCHMARK(BM_WarpDragStepAmong100000Paths)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// The area tools: state.range(2) is 0 for an area 50 points wide about the
// drag, 1 for one that covers every path.
constexpr double kSmallArea = 50;

bool coversAll(const benchmark::State& state) { return state.range(2) != 0; }

template <class Record>
double coveringRadius(const ToolDrag<Record>& drag) {
  return std::hypot(drag.width(), drag.height());
}

void BM_LensToolDragStep(benchmark::State& state) {
  ToolDrag<LensToolParams> drag("KALDORIX5: Lens Tool", gLnTpp, int(state.range(1)), int(state.range(0)));
  if (!drag.ready()) return state.SkipWithError("the tool has no record");
  LensToolParams& r = drag.record();
  r.transform = 2;  // twirl
  r.twirlAmount = 1;
  r.twirlCycle = 1;
  r.trace_f = 0;
  if (coversAll(state)) {
    // The lens lies up left of the cursor: the cursor goes down right, so that
    // the lens's centre is the paths' centre.
    const double size = 2 * coveringRadius(drag);
    r.areaSize = {AIReal(size), AIReal(size)};
    drag.shift(size / 2 - 0.45 * drag.width() + drag.width() / 2, -size / 2 - 0.75 * drag.height() + drag.height() / 2);
  } else {
    r.areaSize = {kSmallArea, kSmallArea};
  }
  runToolDrag(state, drag);
}

template <class Record>
void setBrush(Record& r, const ToolDrag<Record>& drag, const benchmark::State& state) {
  r.radius = static_cast<AIReal>(coversAll(state) ? coveringRadius(drag) : kSmallArea / 2);
  r.trace_f = 0;
}

void BM_CraftToolDragStep(benchmark::State& state) {
  ToolDrag<CraftToolParams> drag("KALDORIX5: Craft Tool", gCfTpp, int(state.range(1)), int(state.range(0)));
  if (!drag.ready()) return state.SkipWithError("the tool has no record");
  drag.record().transform = 0;  // move
  drag.record().resist = 2;
  setBrush(drag.record(), drag, state);
  runToolDrag(state, drag);
}

void BM_RoughToolDragStep(benchmark::State& state) {
  ToolDrag<RoughToolParams> drag("KALDORIX5: Roughening Tool", gRhTpp, int(state.range(1)), int(state.range(0)));
  if (!drag.ready()) return state.SkipWithError("the tool has no record");
  drag.record().roughStyle = 1;  // curve
  setBrush(drag.record(), drag, state);
  // The cut makes anchors: each step writes this many.
  runToolDrag(state, drag, true);
}

void BM_BroomToolDragStep(benchmark::State& state) {
  ToolDrag<BroomToolParams> drag("KALDORIX5: Broom Tool", gBmTpp, int(state.range(1)), int(state.range(0)));
  if (!drag.ready()) return state.SkipWithError("the tool has no record");
  drag.record().transform = 0;  // move
  drag.record().group_f = 0;
  setBrush(drag.record(), drag, state);
  runToolDrag(state, drag);
}

// anchors per path, paths, area (0 50 points, 1 everything)
void areas(benchmark::internal::Benchmark* b) {
  for (int64_t area : {0, 1}) {
    b->Args({10000, 1, area});
    b->Args({1000, 100, area});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LensToolDragStep)->Apply(areas);
BENCHMARK(BM_CraftToolDragStep)->Apply(areas);
BENCHMARK(BM_RoughToolDragStep)->Apply(areas);
BENCHMARK(BM_BroomToolDragStep)->Apply(areas);

}  // namespace
