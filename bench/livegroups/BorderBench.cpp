// Border on large input: regenerating an object of 1,000 steps on a path of
// 1,000 anchors (in steady state, and the first time in a new document), and
// applying Border to 1,000 selected paths at once with the host's
// regeneration of every new object.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "../BenchChecks.h"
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
    mustSucceed(setupDefaultParms_BorderPG(nullptr, gBorGpp));
  }
};

// The steady state of regenerating an object after an edit of its parameters:
// each regeneration an undo step of its own, the document already holding as
// many as it keeps, so that the memory of the dropped steps is used again;
// and the memory those steps hold. The shift's angle turns by a degree and
// back, since a regeneration that changes nothing leaves no undo step.
void BM_BorderRegenerate(benchmark::State& state) {
  BorderDocument doc;
  gBorGpp->stepStyle = kBorderStepsCustom;
  gBorGpp->step = int32_t(state.range(0));
  doc.addSelectedRing(int(state.range(1)), 0, 0);
  mustSucceed(applyBorder());
  AIArtHandle object = doc.layerArt()[0];
  const AIReal angle = gBorGpp->angle;
  size_t edits = 0;
  const auto edit = [&] {
    gBorGpp->angle = angle + AIReal(++edits % 2);
    mustSucceed(liveUpdateBorder());
  };
  for (size_t k = 0; k <= doc.document().undoStepLimit(); ++k) {
    edit();
    mustSucceed(updateBorder(object));
    doc.document().undo().commit();
  }
  const size_t slots = doc.document().slotCount();
  for (auto _ : state) {
    state.PauseTiming();
    edit();
    state.ResumeTiming();
    benchmark::DoNotOptimize(updateBorder(object));
    state.PauseTiming();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["copies"] = double(state.range(0));
  state.counters["anchors"] = double(state.range(1));
  // Art slots added a regeneration: near 0 when the table is reused, about
  // the copies when it grows.
  state.counters["slotsAdded"] =
      benchmark::Counter(double(doc.document().slotCount() - slots), benchmark::Counter::kAvgIterations);
  // What the document's undo steps (as many as it keeps) hold, by the host's
  // own accounting: the art each regeneration disposed and the values only
  // undo still holds.
  state.counters["undoBytes"] = benchmark::Counter(double(doc.document().undo().heldBytes()),
                                                   benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
  state.counters["undoSteps"] = double(doc.document().undo().stepCount());
}

// The first regeneration of a new object in a new document: every node and
// page it uses is new.
void BM_BorderFirstRegeneration(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<BorderDocument>();
    gBorGpp->stepStyle = kBorderStepsCustom;
    gBorGpp->step = int32_t(state.range(0));
    doc->addSelectedRing(int(state.range(1)), 0, 0);
    mustSucceed(applyBorder());
    AIArtHandle object = doc->layerArt()[0];
    state.ResumeTiming();
    benchmark::DoNotOptimize(updateBorder(object));
    state.PauseTiming();
    doc.reset();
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
      mustSucceed(sAIArt->GetArtType(art, &type));
      wrapped += type == kPluginArt;
    }
    mustSucceed(releaseBorder(0));
    doc.selectLayer();
    doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["paths"] = paths;
  state.counters["objects made"] = benchmark::Counter(double(wrapped), benchmark::Counter::kAvgIterations);
}

// steps, anchors
BENCHMARK(BM_BorderRegenerate)->Args({1000, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BorderFirstRegeneration)->Args({1000, 1000})->Unit(benchmark::kMillisecond);
// paths, anchors per path (the default Mid steps of a 1 pt stroke: three copies each)
BENCHMARK(BM_BorderApplyToManyPaths)->Args({1000, 16})->Unit(benchmark::kMillisecond);

}  // namespace
