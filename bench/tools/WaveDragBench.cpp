// A Wave drag step over large paths, beside the Warp ones: one path of 10,000
// anchors, or 100 paths of 1,000. Counters as for the Warp steps.
#include <benchmark/benchmark.h>

#include <vector>

#include "DragStepBench.h"
#include "core/KALDORIX4Globals.h"
#include "tools/wave/WaveDrivers.h"

namespace {

constexpr double kCycle = 2;

// As the tool runs it on every path: read the path's segments, run the
// driver, write what it answers.
void BM_WaveDragStep(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const int16_t kind = static_cast<int16_t>(state.range(2));
  Core core;
  std::vector<BenchPath> paths = makePaths(pathCount, anchors);
  const AIRealRect bounds = unionBounds(pathCount, anchors);
  std::vector<AIPathSegment> source;
  int64_t segmentsOut = 0, step = 0;
  for (auto _ : state) {
    setDrag(bounds, step++);
    segmentsOut = 0;
    for (BenchPath& path : paths) {
      source = path.segments;
      int32_t count = transformPath2_WvT(source, true, kind, kCycle);
      if (count > 0) path.written.assign(g->segmentBuffer, g->segmentBuffer + count);
      segmentsOut += count;
    }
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

BENCHMARK(BM_WaveDragStep)->Apply(shapes);

}  // namespace
