// The area tools' pre-split alone, on the host's thread: one path of 10,000
// corner anchors zigzagging 10 points up and down, across an area that holds
// the middle 60 % of it. Straight pieces (0) cross the area's band; pieces whose
// handles were left 500 points below their anchors (1, the path of the Lens
// effect's one-path benchmark) dip through it and climb back.
#include <benchmark/benchmark.h>

#include <vector>

#include "DragStepBench.h"
#include "tools/common/PieceLoop.h"

namespace {

void BM_AreaPreSplit(benchmark::State& state) {
  const bool dipping = state.range(0) != 0;
  Core core;
  std::vector<AIPathSegment> path;
  for (int i = 0; i < 10000; ++i) {
    const AIRealPoint handle{AIReal(i * 0.1), AIReal((i % 2) * 10)};
    const AIRealPoint anchor{handle.h, AIReal(handle.v + 500)};
    path.push_back({anchor, dipping ? handle : anchor, dipping ? handle : anchor, true});
  }
  const AIRealRect area = dipping ? AIRealRect{200, 434, 800, 206} : AIRealRect{200, 508, 800, 502};
  std::vector<AreaSplit> found;
  const PieceArea beforehand = {area, reachAround(area), &found};
  int32_t reaching = 0;
  for (auto _ : state)
    if (findAreaSplits(path, false, beforehand, found, &reaching)) state.SkipWithError("the host failed");
  state.counters["reaching"] = reaching;
  state.counters["splits"] = double(found.size());
}

BENCHMARK(BM_AreaPreSplit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
