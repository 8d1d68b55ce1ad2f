// A Wave drag step over large paths, beside the Warp ones: one path of 10,000
// anchors, or 100 paths of 1,000. Counters as for the Warp steps.
#include <benchmark/benchmark.h>

#include "DragStepBench.h"
#include "tools/wave/WaveDrivers.h"

namespace {

constexpr double kCycle = 2;

void BM_WaveDragStep(benchmark::State& state) {
  const int16_t kind = static_cast<int16_t>(state.range(2));
  runDragSteps(state, [&](std::span<AIPathSegment> source) { return transformPath2_WvT(source, true, kind, kCycle); });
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
