// Trail on large input: regenerating a 1,000-copy trail of a 100-anchor RGB
// path, and a 25-copy trail of a gradient-filled path regenerated again and
// again (its stepped gradients made once, then found and reused).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "../BenchChecks.h"
#include "AIDocument.h"
#include "AIGradient.h"
#include "AIPathStyle.h"
#include "EffectBenchDocument.h"
#include "livegroups/common/LiveEffectObjects.h"
#include "livegroups/trail/TrailLiveObjects.h"
#include "livegroups/trail/TrailPGBlock.h"

namespace {

// Builds one trail object in an RGB document and times its regeneration under two fills, a plain
// colour and a gradient. trailOf paints the ring, applies the effect and has the host send its
// updates before the timed loop starts, so the setup stays out of the measure. After the loop the
// art in the object's group is counted, and the gradient benchmark also compares the number of
// gradients before and after.
class TrailDocument : public EffectBenchDocument {
 public:
  TrailDocument() {
    mustSucceed(sAIDocument->SetDocumentColorModel(kDocRGBColorModel));
    std::snprintf(gTraGpp->header.fileName, sizeof gTraGpp->header.fileName, "KALDORIX4_PST_Trail.txt");
    mustSucceed(setupDefaultParms_TrailPG(nullptr, gTraGpp));
    gTraGpp->crossHairs_f = 0;
  }
  AIArtHandle trailOf(AIArtHandle path, const AIColor& fill, int32_t copies) {
    AIPathStyle style{};
    // The path's own style is read first, so the fields not set below keep their values.
    mustSucceed(sAIPathStyle->GetPathStyle(path, &style));
    style.fillPaint = true;
    style.fill.color = fill;
    style.strokePaint = false;
    mustSucceed(sAIPathStyle->SetPathStyle(path, &style));
    gTraGpp->step = copies;
    mustSucceed(applyTrail());
    mustSucceed(host().sendPluginGroupUpdates());
    // Read after the apply, when the layer's first art is the trail object and no longer the bare
    // path. This holds for one path in a new document.
    AIArtHandle object = layerArt()[0];
    mustSucceed(sAIArt->SetArtUserAttr(object, kArtSelected, kArtSelected));
    return object;
  }
};

AIColor red() {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {1, 0.2f, 0.1f};
  return c;
}

// Makes a new gradient at each call, so it needs a started core and an open document. The matrix
// scales by 100 both ways, with no rotation or offset.
AIColor ramp() {
  AIColor c{};
  c.kind = kGradient;
  mustSucceed(sAIGradient->NewGradient(&c.c.b.gradient));
  c.c.b.matrix = {100, 0, 0, 100, 0, 0};
  return c;
}

// The art in the object's work group: the source and its copies.
int artMade(AIArtHandle object) {
  AIArtHandle result = nullptr, group = nullptr, art = nullptr;
  mustSucceed(sAIPluginGroup->GetPluginArtResultArt(object, &result));
  mustSucceed(sAIArt->GetArtFirstChild(result, &group));
  int count = 0;
  for (mustSucceed(sAIArt->GetArtFirstChild(group, &art)); art; mustSucceed(sAIArt->GetArtSibling(art, &art))) ++count;
  return count;
}

void BM_TrailRegenerate(benchmark::State& state) {
  TrailDocument doc;
  AIArtHandle object = doc.trailOf(doc.addSelectedRing(int(state.range(1)), 0, 0), red(), int32_t(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(updateLiveObject(*liveEffectOf(kPGTrail), object));
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["art made"] = double(artMade(object));
  state.counters["anchors"] = double(state.range(1));
}

void BM_TrailGradientUpdates(benchmark::State& state) {
  TrailDocument doc;
  AIArtHandle object = doc.trailOf(doc.addSelectedRing(int(state.range(1)), 0, 0), ramp(), int32_t(state.range(0)));
  int32_t before = 0, after = 0;
  // Counted once trailOf has returned, so the ramp and whatever gradients the setup made are not
  // taken for added ones.
  mustSucceed(sAIGradient->CountGradients(&before));
  AIErr err = kNoErr;
  for (auto _ : state) {
    err = updateLiveObject(*liveEffectOf(kPGTrail), object);
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  if (err) state.SkipWithError("the update failed");
  mustSucceed(sAIGradient->CountGradients(&after));
  // The total over all the rounds, not an average: one new gradient a round would show as 50, and
  // full reuse as 0.
  state.counters["gradients added"] = double(after - before);
  state.counters["art made"] = double(artMade(object));
}

BENCHMARK(BM_TrailRegenerate)->Args({1000, 100})->Unit(benchmark::kMillisecond);
// The rounds are fixed at 50 so that the gradients added can be compared from run to run; a count
// chosen by the library would vary with the machine's speed.
BENCHMARK(BM_TrailGradientUpdates)->Args({25, 100})->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
