// Border on large input: regenerating an object of 1,000 steps on a path of
// 1,000 anchors, and applying Border to 1,000 selected paths at once with the
// host's regeneration of every new object.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "EffectBenchDocument.h"
#include "livegroups/border/BorderLiveObjects.h"
#include "livegroups/border/BorderPGBlock.h"
#include "livegroups/border/BorderPGHandlers.h"
#include "livegroups/border/BorderPGLimits.h"

namespace {

class BorderDocument : public EffectBenchDocument {
 public:
  BorderDocument() {
    std::snprintf(gBorGpp->header.fileName, sizeof gBorGpp->header.fileName, "KALDORIX4_PST_Border.txt");
    setupDefaultParms_BorderPG(nullptr, gBorGpp);
  }
};

void BM_BorderRegenerate(benchmark::State& state) {
  BorderDocument doc;
  gBorGpp->stepStyle = kBorderStepsCustom;
  gBorGpp->step = int32_t(state.range(0));
  doc.addSelectedRing(int(state.range(1)), 0, 0);
  applyBorder();
  AIArtHandle object = doc.layerArt()[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(updateBorder(object));
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["copies"] = double(state.range(0));
  state.counters["anchors"] = double(state.range(1));
}

void BM_BorderApplyToManyPaths(benchmark::State& state) {
  BorderDocument doc;
  const int paths = int(state.range(0));
  for (int k = 0; k < paths; ++k) doc.addSelectedRing(int(state.range(1)), 40.0 * (k % 40), 40.0 * (k / 40));
  int64_t wrapped = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(applyBorder());
    benchmark::DoNotOptimize(doc.host().sendPluginGroupUpdates());
    state.PauseTiming();
    // The objects made go back to selected paths for the next round.
    doc.selectLayer();
    for (AIArtHandle art : doc.layerArt()) {
      int16_t type = kUnknownArt;
      sAIArt->GetArtType(art, &type);
      wrapped += type == kPluginArt;
    }
    releaseBorder(0);
    doc.selectLayer();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["paths"] = paths;
  state.counters["objects made"] = benchmark::Counter(double(wrapped), benchmark::Counter::kAvgIterations);
}

// steps, anchors
BENCHMARK(BM_BorderRegenerate)->Args({1000, 1000})->Unit(benchmark::kMillisecond);
// paths, anchors per path (the default Mid steps of a 1 pt stroke: three copies each)
BENCHMARK(BM_BorderApplyToManyPaths)->Args({1000, 16})->Unit(benchmark::kMillisecond);

}  // namespace
