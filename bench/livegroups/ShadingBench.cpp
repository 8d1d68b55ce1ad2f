// Cutout and Emboss on large input: regenerating an object of 1,000 steps on
// a path of 1,000 anchors (Cutout: 1,000 bands; Emboss Normal: 2,001 copies).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "../BenchChecks.h"
#include "../tools/DragStepBench.h"
#include "core/InProcessPlugin.h"
#include "livegroups/common/LiveEffectObjects.h"
#include "livegroups/cutout/CutoutPGBlock.h"
#include "livegroups/emboss/EmbossPGBlock.h"

namespace {

// A live object of the effect around a ring of the given anchors.
class ShadingObject {
 public:
  // The effect must have an entry, since the pointer is dereferenced at once. The lookup runs in
  // the initializer list, so it comes before the core is started in the body.
  ShadingObject(PGTitleIndex effect, int anchors) : effect_(*liveEffectOf(effect)) {
    plugin_.start();
    plugin_.host.newDocument();
    const BenchPath ring = wavyRing(anchors, 0, 0, ringRadius(anchors));
    AIArtHandle path = nullptr;
    mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path));
    mustSucceed(sAIPath->SetPathSegments(path, 0, int16_t(ring.segments.size()), ring.segments.data()));
    mustSucceed(sAIPath->SetPathClosed(path, true));
    mustSucceed(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected));
  }
  // The host quits here, while plugin_ is still alive; members are destroyed only after this body
  // ends.
  ~ShadingObject() { mustSucceed(plugin_.host.quitApplication()); }

  // Wraps the ring with the working record's values; the object.
  AIArtHandle apply() {
    // Works on the ring the constructor left selected, so the working record must be filled
    // between construction and this call.
    mustSucceed(applyLiveEffect(effect_));
    AIArtHandle object = nullptr;
    // The document is new and holds one ring, so the first child of the layer is the object just
    // made.
    mustSucceed(sAIArt->GetArtFirstChild(document().handle(document().currentLayer()), &object));
    return object;
  }
  kxhost::doc::Document& document() { return *plugin_.host.document(); }
  const LiveEffect& effect() const { return effect_; }

 private:
  InProcessPlugin plugin_;
  const LiveEffect& effect_;
};

// Record is deduced from both the pointer and the setup function, so pairing one effect's record
// with another's setup does not compile.
template <class Record>
void named(Record* record, const char* file, AIErr (*setup)(SPPluginRef, Record*) KX_NODISCARD) {
  std::snprintf(record->header.fileName, sizeof record->header.fileName, "%s", file);
  mustSucceed(setup(nullptr, record));
}

// The copies are only reported, so the caller works them out from its steps. The anchors are read
// from range(1), which the registrations below must keep as their second argument.
void regenerate(benchmark::State& state, ShadingObject& doc, double copies) {
  AIArtHandle object = doc.apply();
  for (auto _ : state) {
    benchmark::DoNotOptimize(updateLiveObject(doc.effect(), object));
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["copies"] = copies;
  state.counters["anchors"] = double(state.range(1));
}

void BM_CutoutRegenerate(benchmark::State& state) {
  ShadingObject doc(kPGCutout, int(state.range(1)));
  // The record is filled after doc has started the core and before regenerate applies the effect,
  // so the object is made from these values.
  named(gCutGpp, "KALDORIX4_PST_Cutout.txt", setupDefaultParms_CutoutPG);
  gCutGpp->step = int32_t(state.range(0));
  // One more than the steps: 1,000 steps are reported as 1,001.
  regenerate(state, doc, double(state.range(0)) + 1);
}

void BM_EmbossRegenerate(benchmark::State& state) {
  ShadingObject doc(kPGEmboss, int(state.range(1)));
  named(gEmbGpp, "KALDORIX4_PST_Emboss.txt", setupDefaultParms_EmbossPG);
  gEmbGpp->step = int32_t(state.range(0));
  // Two copies a step and one more: 1,000 steps give 2 x 1,000 + 1 = 2,001.
  regenerate(state, doc, 2.0 * double(state.range(0)) + 1);
}

// steps, anchors
BENCHMARK(BM_CutoutRegenerate)->Args({1000, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbossRegenerate)->Args({1000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
