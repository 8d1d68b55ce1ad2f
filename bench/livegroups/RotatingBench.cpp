// The rotating effects on large input: Circle regenerating 1,000 copies of a
// path of 1,000 anchors, and Galaxy 100 branches of 40 copies of a path of 100
// anchors.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "../BenchChecks.h"
#include "EffectBenchDocument.h"
#include "livegroups/circle/CircleLiveObjects.h"
#include "livegroups/circle/CirclePGBlock.h"
#include "livegroups/circle/CirclePGHandlers.h"
#include "livegroups/galaxy/GalaxyLiveObjects.h"
#include "livegroups/galaxy/GalaxyPGBlock.h"
#include "livegroups/galaxy/GalaxyPGHandlers.h"

namespace {

// Regenerates the one object apply made, round after round.
template <class Regenerate>
void regenerateEach(benchmark::State& state, EffectBenchDocument& doc, AIErr (*apply)() KX_NODISCARD,
                    Regenerate regenerate) {
  mustSucceed(apply());
  // The caller added a single ring to a new document, so the layer's first art is the object that
  // wraps it. The parameter record and the selection must both be set before this function is
  // entered.
  AIArtHandle object = doc.layerArt()[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(regenerate(object));
    state.PauseTiming();
    // Each regeneration is closed as an undo step of its own, with the timer stopped, so the
    // commit is not counted and no round adds to the step of the one before.
    doc.document().undo().commit();
    state.ResumeTiming();
  }
}

void BM_CircleRegenerate(benchmark::State& state) {
  EffectBenchDocument doc;
  std::snprintf(gCirGpp->header.fileName, sizeof gCirGpp->header.fileName, "KALDORIX4_PST_Circle.txt");
  mustSucceed(setupDefaultParms_CirclePG(nullptr, gCirGpp));
  // Set after the defaults, which could overwrite it, and before regenerateEach applies the effect
  // with this record.
  gCirGpp->copyNum = int32_t(state.range(0));
  doc.addSelectedRing(int(state.range(1)), 0, 0);
  regenerateEach(state, doc, applyCircle, updateCircle);
  state.counters["copies"] = double(state.range(0));
  state.counters["anchors"] = double(state.range(1));
}

void BM_GalaxyRegenerate(benchmark::State& state) {
  EffectBenchDocument doc;
  std::snprintf(gGalGpp->header.fileName, sizeof gGalGpp->header.fileName, "KALDORIX4_PST_Galaxy.txt");
  mustSucceed(setupDefaultParms_GalaxyPG(nullptr, gGalGpp));
  // A reference to the working record itself, so the values below reach applyGalaxy without being
  // copied back.
  GalaxyPGParams& p = *gGalGpp;
  p.countPerRound = int32_t(state.range(0));
  p.segmentNum = int32_t(state.range(1));
  p.rndAngle = p.segRotRange = 0.2;
  p.reProRandom_f = 1;
  // A constant seed, so that each run of the benchmark starts from the same record.
  p.seed = 7;
  doc.addSelectedRing(int(state.range(2)), 0, 0);
  regenerateEach(state, doc, applyGalaxy, updateGalaxy);
  // Worked out from the arguments, not counted in the art: 100 branches of 40 copies report 4,000.
  state.counters["copies"] = double(state.range(0) * state.range(1));
  state.counters["anchors"] = double(state.range(2));
}

// copies, anchors
BENCHMARK(BM_CircleRegenerate)->Args({1000, 1000})->Unit(benchmark::kMillisecond);
// branches, copies per branch, anchors
BENCHMARK(BM_GalaxyRegenerate)->Args({100, 40, 100})->Unit(benchmark::kMillisecond);

}  // namespace
