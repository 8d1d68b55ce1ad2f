// A live 3D path (Sphere) round one path of 10,000 anchors and round 100 paths
// of 1,000: one rotate-tool drag step (the table re-mapped, then with the
// annotator's drawing pass), and the regeneration of the object.
#include <benchmark/benchmark.h>

#include <vector>

#include "../BenchChecks.h"
#include "AILayer.h"
#include "core/KALDORIX4Plugin.h"
#include "threed/_3DMath.h"
#include "threed/_3DTFilterBlock.h"
#include "threed/_3DTKindTables.h"
#include "threed/_3DTransObject.h"
#include "tools/DragStepBench.h"

namespace {

class LiveObject {
 public:
  LiveObject(int pathCount, int anchors) {
    plugin_.start();
    plugin_.host.newDocument();
    AIArtHandle group = nullptr;
    mustSucceed(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group));
    for (const BenchPath& path : makePaths(pathCount, anchors)) {
      AIArtHandle art = nullptr;
      mustSucceed(sAIArt->NewArt(kPathArt, kPlaceInsideOnBottom, group, &art));
      mustSucceed(sAIPath->SetPathSegments(art, 0, static_cast<int16_t>(path.segments.size()), path.segments.data()));
      mustSucceed(sAIPath->SetPathClosed(art, true));
    }
    mustSucceed(sAIArt->SetArtUserAttr(group, kArtSelected, kArtSelected));
    g->currentPGIndex = kPG3DPath;
    initParms(g3DTGpp, k3DSphere);
    mustSucceed(apply3DTrans());
    mustSucceed(plugin_.host.sendPluginGroupUpdates());
    AILayerHandle layer = nullptr;
    AIArtHandle layerGroup = nullptr;
    mustSucceed(sAILayer->GetCurrentLayer(&layer));
    mustSucceed(sAILayer->GetLayerGroup(layer, &layerGroup));
    mustSucceed(sAIArt->GetArtFirstChild(layerGroup, &object));
  }
  ~LiveObject() { mustSucceed(plugin_.host.quitApplication()); }

  kxhost::Host& host() { return plugin_.host; }
  AIArtHandle object = nullptr;

 private:
  InProcessPlugin plugin_;
};

void turnALittle() {
  g3DTGpp->y0Rot = g3DTGpp->y0Rot > 10 ? 0 : g3DTGpp->y0Rot + 0.5;
  g3DTGpp->y0Rad = g3DTGpp->y0Rot * 3.14159265358979323846 / 180;
  AIReal3DMatrixSetRotateXYZ(&g3DTGpp->rot0Matrix, g3DTGpp->x0Rad, g3DTGpp->y0Rad, g3DTGpp->z0Rad);
}

void BM_RotateToolStep(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const bool drawing = state.range(2) != 0;
  LiveObject live(pathCount, anchors);
  if (startInner3DTrans(live.object) != kNoErr || !currentPGArtHandle) return state.SkipWithError("no object");
  g->currentToolIndex = kTool3DRotate;
  gSelected3DPathPG_f = 1;
  mustSucceed(sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, drawing));
  for (auto _ : state) {
    turnALittle();
    if (doInner3DTrans() != kNoErr) return state.SkipWithError("the step failed");
    if (drawing && live.host().drawAnnotations() != kNoErr) return state.SkipWithError("the drawing failed");
  }
  mustSucceed(sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, false));
  state.counters["anchors"] = double(anchors) * pathCount;
}

// The outline's drawing pass alone, after one step: the host's conversion of
// every point and the drawer's record of the pieces (counter: conversions a pass).
void BM_OutlineDrawing(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  LiveObject live(pathCount, anchors);
  if (startInner3DTrans(live.object) != kNoErr || !currentPGArtHandle) return state.SkipWithError("no object");
  g->currentToolIndex = kTool3DRotate;
  gSelected3DPathPG_f = 1;
  mustSucceed(sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, true));
  turnALittle();
  if (doInner3DTrans() != kNoErr) return state.SkipWithError("the step failed");
  const int before = live.host().failures().callCounts()["ArtworkPointToViewPoint"];
  for (auto _ : state)
    if (live.host().drawAnnotations() != kNoErr) return state.SkipWithError("the drawing failed");
  mustSucceed(sAIAnnotator->SetAnnotatorActive(g->annotatorHandle, false));
  const int calls = live.host().failures().callCounts()["ArtworkPointToViewPoint"] - before;
  state.counters["conversions"] = double(calls) / double(state.iterations());
}

void BM_Regenerate(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  LiveObject live(pathCount, anchors);
  for (auto _ : state) {
    if (update3DTrans(live.object) != kNoErr) return state.SkipWithError("the regeneration failed");
    // Each regeneration closes its undo context, as each message does: one
    // context kept open would hold every earlier result, and each step would
    // fault fresh pages in for its own.
    state.PauseTiming();
    live.host().document()->undo().commit();
    state.ResumeTiming();
  }
  state.counters["anchors"] = double(anchors) * pathCount;
}

// anchors per path, paths, with the drawing pass
BENCHMARK(BM_RotateToolStep)
    ->Args({10000, 1, 0})
    ->Args({1000, 100, 0})
    ->Args({10000, 1, 1})
    ->Args({1000, 100, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineDrawing)->Args({10000, 1})->Args({1000, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regenerate)->Args({10000, 1})->Args({1000, 100})->Unit(benchmark::kMillisecond);

}  // namespace
