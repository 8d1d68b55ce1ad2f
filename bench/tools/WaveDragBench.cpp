// A Wave drag step over large paths, beside the Warp ones: one path of 10,000
// anchors, or 100 paths of 1,000. Counters as for the Warp steps. The refit
// alone is measured on paths short enough to be refit on one thread, so that
// its figure is the plug-in's own work.
#include <benchmark/benchmark.h>

#include <vector>

#include "DragStepBench.h"
#include "core/KALDORIX4Globals.h"
#include "tools/wave/WaveDrivers.h"

namespace {

constexpr double kCycle = 2;

void BM_WaveDragStep(benchmark::State& state) {
  const int16_t kind = static_cast<int16_t>(state.range(2));
  runDragSteps(state, [&](std::span<AIPathSegment> source) { return transformPath2_WvT(source, true, kind, kCycle); });
}

// The refit of each path for a drag set up once, on this thread.
void BM_WaveRefit(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const int16_t kind = static_cast<int16_t>(state.range(2));
  Core core;
  std::vector<BenchPath> paths = makePaths(pathCount, anchors);
  setDrag(unionBounds(pathCount, anchors), 0);
  WaveDrag drag;
  if (!setUpDrag_WvT(kind, kCycle, &drag)) return state.SkipWithError("the drag does nothing");
  std::vector<AIPathSegment> source;
  int64_t segmentsOut = 0;
  for (auto _ : state) {
    segmentsOut = 0;
    for (BenchPath& path : paths) {
      source = path.segments;
      segmentsOut += refitDrag_WvT(drag, kind, kCycle, false, source, true, g->segmentBuffer);
    }
    benchmark::DoNotOptimize(g->segmentBuffer[0]);
  }
  reportCounters(state, int64_t(anchors) * pathCount, segmentsOut);
}

// anchors per path, paths, Wave kind (0 centre wave, 3 wave, 4 coil)
void shapes(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {0, 3, 4}) {
    b->Args({10000, 1, kind});
    b->Args({1000, 100, kind});
  }
  b->Unit(benchmark::kMillisecond);
}

void refitShapes(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {0, 3, 4}) b->Args({1000, 10, kind});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WaveDragStep)->Apply(shapes);
BENCHMARK(BM_WaveRefit)->Apply(refitShapes);

}  // namespace
