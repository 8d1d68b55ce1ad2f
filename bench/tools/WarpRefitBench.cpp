// The Bezier refit and a Warp drag step over large paths: one path of 10,000
// or 30,000 anchors, or 100 paths of 1,000. Counters: the anchors of a step and
// its time per anchor, and the segments written per step (0 for a path that would pass the cap and
// so stays as it was). The Wave refit alone too, on paths short enough to be
// refit on one thread: the Wave tool's own share of its step.
#include <benchmark/benchmark.h>

#include <vector>

#include "DragStepBench.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/PieceLoopWith.h"
#include "tools/warp/WarpDrivers.h"
#include "tools/wave/WaveDrivers.h"

namespace {

// The refit alone: the piece loop with the tool's member over each path, the
// drag set up once by setUp(kind, &drag); refit(source, out, drag) answers
// the count written.
template <class Drag, class SetUp, class Refit>
void runRefit(benchmark::State& state, SetUp setUp, Refit refit) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const int16_t kind = static_cast<int16_t>(state.range(2));
  Core core;
  std::vector<BenchPath> paths = makePaths(pathCount, anchors);
  setDrag(unionBounds(pathCount, anchors), 0);
  Drag drag;
  if (!setUp(kind, &drag)) return state.SkipWithError("the drag does nothing");
  std::vector<AIPathSegment> source;
  int64_t segmentsOut = 0;
  for (auto _ : state) {
    segmentsOut = 0;
    for (BenchPath& path : paths) {
      source = path.segments;
      segmentsOut += refit(std::span<AIPathSegment>(source), g->segmentBuffer, drag);
    }
    benchmark::DoNotOptimize(g->segmentBuffer[0]);
  }
  reportCounters(state, int64_t(anchors) * pathCount, segmentsOut);
}

bool setUpWarp(int16_t kind, WarpDrag* drag) { return setUpDrag_WpT(kind, 0.1, 0, drag); }

// The procedure called through the tool's pointer.
void BM_Refit(benchmark::State& state) {
  const int16_t kind = static_cast<int16_t>(state.range(2));
  runRefit<WarpDrag>(state, setUpWarp,
                     [kind](std::span<AIPathSegment> source, AIPathSegment* out, const WarpDrag& drag) {
                       const piece_refit::WarpMember member{{}, kind, drag.procedure, drag.width, drag.offset, 0};
                       return refitPathWith(member, source, true, out);
                     });
}

// The procedure inlined and the probes mapped in blocks.
void BM_InlinedRefit(benchmark::State& state) {
  const int16_t kind = static_cast<int16_t>(state.range(2));
  runRefit<WarpDrag>(state, setUpWarp,
                     [kind](std::span<AIPathSegment> source, AIPathSegment* out, const WarpDrag& drag) {
                       return refitDrag_WpT(drag, kind, 0, source, true, out);
                     });
}

constexpr double kWaveCycle = 2;

// The Wave refit, its procedure inlined.
void BM_WaveRefit(benchmark::State& state) {
  const auto setUp = [](int16_t kind, WaveDrag* drag) { return setUpDrag_WvT(kind, kWaveCycle, drag); };
  runRefit<WaveDrag>(state, setUp, [&state](std::span<AIPathSegment> source, AIPathSegment* out, const WaveDrag& drag) {
    return refitDrag_WvT(drag, static_cast<int16_t>(state.range(2)), kWaveCycle, false, source, true, out);
  });
}

void BM_WarpDragStep(benchmark::State& state) {
  const int16_t kind = static_cast<int16_t>(state.range(2));
  runDragSteps(state, [&](std::span<AIPathSegment> source) { return transformPath2_WpT(source, true, kind, 0.1, 0); });
}

// anchors per path, paths, Warp kind (0 edge oval, 6 bend, 14 spiral, 18 centre slant)
void shapes(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {0, 6, 14, 18}) {
    b->Args({10000, 1, kind});
    b->Args({30000, 1, kind});
    b->Args({1000, 100, kind});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Refit)->Apply(shapes);
BENCHMARK(BM_InlinedRefit)->Apply(shapes);
BENCHMARK(BM_WarpDragStep)->Apply(shapes);
// 10 paths of 1,000 anchors, Wave kind (0 centre wave, 3 wave, 4 coil)
BENCHMARK(BM_WaveRefit)->ArgsProduct({{1000}, {10}, {0, 3, 4}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
