// The spacing effects on large input: regenerating a 100 x 100 Tiling of a
// 20-anchor path with every random switch on, the live update of 100
// selected Generation objects of 20 copies each, the host regenerating them,
// and the selection beside a Tiling regenerated again and again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "../BenchChecks.h"
#include "EffectBenchDocument.h"
#include "livegroups/generation/GenerationLiveObjects.h"
#include "livegroups/generation/GenerationPGBlock.h"
#include "livegroups/tiling/TilingLiveObjects.h"
#include "livegroups/tiling/TilingPGBlock.h"
#include "livegroups/tiling/TilingPGHandlers.h"

namespace {

void BM_TilingRegenerateAllRandom(benchmark::State& state) {
  EffectBenchDocument doc;
  TilingPGParams& p = *gTilGpp;
  p = kTilingPGDefaults;
  p.hrzCopy = p.vrtCopy = int32_t(state.range(0));
  p.offset_f = p.scaling_f = 1;
  p.hrzPosRnd_f = p.vrtPosRnd_f = p.hrzSizeRnd_f = p.vrtSizeRnd_f = p.angleRnd_f = 1;
  p.hrzPosRnd = p.vrtPosRnd = p.hrzSizeRnd = p.vrtSizeRnd = AIReal(0.2);
  p.angleRnd = AIReal(0.5);
  doc.addSelectedRing(int(state.range(1)), 0, 0);
  mustSucceed(applyTile());
  AIArtHandle object = doc.layerArt()[0];
  for (auto _ : state) {
    if (AIErr err = updateTile(object)) state.SkipWithError(std::to_string(err).c_str());
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["copies"] = double(state.range(0) * state.range(0));
  state.counters["anchors"] = double(state.range(1));
}

void BM_GenerationLiveUpdateOfManyObjects(benchmark::State& state) {
  EffectBenchDocument doc;
  *gGenGpp = kGenerationPGDefaults;
  gGenGpp->copyNum = int32_t(state.range(1));
  const int objects = int(state.range(0));
  for (int k = 0; k < objects; ++k) doc.addSelectedRing(20, 60.0 * (k % 10), 60.0 * (k / 10));
  mustSucceed(applyGeneration());
  mustSucceed(doc.host().sendPluginGroupUpdates());
  doc.selectLayer();
  doc.document().undo().commit();
  for (auto _ : state) {
    gGenGpp->rotRatio = -gGenGpp->rotRatio;
    benchmark::DoNotOptimize(liveUpdateGeneration());
    benchmark::DoNotOptimize(doc.host().sendPluginGroupUpdates());
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  // What the last round left: every object's copies.
  int64_t made = 0;
  for (AIArtHandle object : doc.layerArt()) {
    AIArtHandle result = nullptr, work = nullptr, copy = nullptr;
    mustSucceed(sAIPluginGroup->GetPluginArtResultArt(object, &result));
    mustSucceed(sAIArt->GetArtFirstChild(result, &work));
    for (mustSucceed(sAIArt->GetArtFirstChild(work, &copy)); copy; mustSucceed(sAIArt->GetArtSibling(copy, &copy))) ++made;
  }
  state.counters["copies made"] = double(made);
  state.counters["objects"] = objects;
  state.counters["copies"] = double(state.range(1));
}

// The selected art a tool gathers at its mouse-down (the kinds a drag
// reshapes, as the tools ask) beside a 100 x 100 Tiling of a selected
// 20-anchor ring: after one regeneration, then after 30, each committed as
// an undo step (the time shown: a round of 1,000 asks). The counter ratio is
// the second's fastest round over the first's (goal: at most 1.2), the
// fastest being the one least disturbed by the rest of the machine.
void BM_SelectedArtAfter30TilingRegenerationsAgainstOne(benchmark::State& state) {
  const AIMatchingArtSpec kinds[] = {{kGroupArt, kArtSelected, kArtSelected},
                                     {kCompoundPathArt, kArtSelected, kArtSelected},
                                     {kPathArt, kArtSelected, kArtSelected},
                                     {kPluginArt, kArtSelected, kArtSelected}};
  EffectBenchDocument doc;
  *gTilGpp = kTilingPGDefaults;
  gTilGpp->hrzCopy = gTilGpp->vrtCopy = 100;
  doc.addSelectedRing(20, 0, 0);
  mustSucceed(applyTile());
  AIArtHandle object = doc.layerArt()[0];
  const auto regenerate = [&] {
    mustSucceed(updateTile(object));
    doc.document().undo().commit();
  };
  using Clock = std::chrono::steady_clock;
  constexpr int kQueries = 1000;
  const auto round = [&] {
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < kQueries; ++k) benchmark::DoNotOptimize(doc.document().matching(kinds, 4));
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  regenerate();
  const size_t selected = doc.document().matching(kinds, 4).size();
  double afterOne = round();
  for (int k = 0; k < 200; ++k) afterOne = std::min(afterOne, round());
  for (int k = 1; k < 30; ++k) regenerate();
  if (doc.document().matching(kinds, 4).size() != selected) return state.SkipWithError("the selection stayed");
  double afterThirty = round();
  for (auto _ : state) {
    const double taken = round();
    afterThirty = std::min(afterThirty, taken);
    state.SetIterationTime(taken);
  }
  state.counters["ratio"] = afterThirty / afterOne;
  state.counters["us_a_query_after_one"] = afterOne / kQueries * 1e6;
}

// columns and rows, anchors
BENCHMARK(BM_TilingRegenerateAllRandom)->Args({100, 20})->Unit(benchmark::kMillisecond);
// objects, copies each
BENCHMARK(BM_GenerationLiveUpdateOfManyObjects)->Args({100, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectedArtAfter30TilingRegenerationsAgainstOne)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
