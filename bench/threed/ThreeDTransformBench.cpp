// doTransform of the Sphere and Twirl defaults over one path of 10,000 anchors
// and 100 paths of 1,000, as a rotate-tool step re-maps the paths table.
// Counters: time per input segment, and the segments written.
#include <benchmark/benchmark.h>

#include <vector>

#include "../BenchChecks.h"
#include "threed/_3DTFilterBlock.h"
#include "threed/_3DMath.h"
#include "threed/_3DTDerived.h"
#include "threed/_3DTKindTables.h"
#include "threed/_3DTransform.h"
#include "tools/DragStepBench.h"

namespace {

void BM_DoTransform(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const auto kind = static_cast<int16_t>(state.range(2));
  Core core;
  std::vector<BenchPath> paths = makePaths(pathCount, anchors);
  std::vector<PathInfo> sources, results(paths.size());
  for (BenchPath& path : paths) sources.push_back({anchors, true, -k3DHuge, path.segments.data()});
  PI table{};
  table.bounds = unionBounds(pathCount, anchors);
  table.pathCount = pathCount;
  table.resultPaths = results.data();
  table.sourcePaths = sources.data();

  _3DTFilterParams record{};
  initParms(&record, kind);
  g->pathsInfo.bounds = table.bounds;
  setInnerParms(&record);
  g->pathsInfo.bounds = {};

  int64_t segmentsOut = 0;
  for (auto _ : state) {
    if (doTransform(&record, &table, kind) != kNoErr) return state.SkipWithError("the transform failed");
  }
  for (PathInfo& result : results) {
    segmentsOut += result.segCount;
    mustSucceed(sAIBlockAlloc->DisposeBlock(result.segs));
  }
  releaseTransformBlocks(&table);
  reportCounters(state, int64_t(anchors) * pathCount, segmentsOut);
}

// anchors per path, paths, kind
BENCHMARK(BM_DoTransform)
    ->Args({10000, 1, k3DSphere})
    ->Args({1000, 100, k3DSphere})
    ->Args({10000, 1, k3DTwirl})
    ->Args({1000, 100, k3DTwirl})
    ->Unit(benchmark::kMillisecond);

}  // namespace
