// Neon on large input: regenerating an object of 1,000 custom steps on one
// track, with its luster at 50 % and the shadow on (about 3,000 copies), on a
// path of 1,000 anchors.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "../BenchChecks.h"
#include "EffectBenchDocument.h"
#include "livegroups/neon/NeonLiveObjects.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "livegroups/neon/NeonPGHandlers.h"
#include "livegroups/neon/NeonPGLimits.h"

namespace {

void BM_NeonRegenerate(benchmark::State& state) {
  EffectBenchDocument doc;
  std::snprintf(gNeoGpp->header.fileName, sizeof gNeoGpp->header.fileName, "KALDORIX4_PST_Neon.txt");
  mustSucceed(setupDefaultParms_NeonPG(nullptr, gNeoGpp));
  gNeoGpp->stepStyle = kNeonStepsCustom;
  gNeoGpp->step = int32_t(state.range(0));
  gNeoGpp->trackNum = 1;
  gNeoGpp->luster_f = 1;
  gNeoGpp->lusterRatio = AIReal(0.5);
  gNeoGpp->shadow_f = 1;
  doc.addSelectedRing(int(state.range(1)), 0, 0);
  mustSucceed(applyNeon());
  AIArtHandle object = doc.layerArt()[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(updateNeon(object));
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  AIArtHandle result = nullptr, work = nullptr;
  mustSucceed(sAIPluginGroup->GetPluginArtResultArt(object, &result));
  mustSucceed(sAIArt->GetArtFirstChild(result, &work));
  int copies = 0;
  AIArtHandle copy = nullptr;
  for (mustSucceed(sAIArt->GetArtFirstChild(work, &copy)); copy; mustSucceed(sAIArt->GetArtSibling(copy, &copy))) ++copies;
  state.counters["copies"] = copies;
  state.counters["anchors"] = double(state.range(1));
}

// steps, anchors
BENCHMARK(BM_NeonRegenerate)->Args({1000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
