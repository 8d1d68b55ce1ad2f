// A Warp trace through the stand-in host: one 100-anchor ring, a linear trace
// of 1,000 steps laid at mouse-up (the question answered yes), above the ring
// or, with Command, each copy in a new layer. The user's undo of the copies
// between runs is not timed.
#include <benchmark/benchmark.h>

#include "../BenchChecks.h"
#include "AITool.h"
#include "DragStepBench.h"
#include "tools/warp/WarpToolParams.h"

namespace {

void BM_WarpLinearTrace(benchmark::State& state) {
  InProcessPlugin plugin;
  plugin.start();
  kxhost::Host& host = plugin.host;
  host.newDocument();
  mustSucceed(host.selectTool("KALDORIX5: Warp Tool"));
  if (!gWpTpp) {
    state.SkipWithError("the Warp tool has no record");
    return;
  }
  constexpr int kAnchors = 100;
  BenchPath ring = wavyRing(kAnchors, 200, 200, ringRadius(kAnchors));
  AIArtHandle art = nullptr;
  mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art));
  mustSucceed(sAIPath->SetPathSegments(art, 0, int16_t(ring.segments.size()), ring.segments.data()));
  mustSucceed(sAIPath->SetPathClosed(art, true));
  mustSucceed(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected));
  mustSucceed(host.idle());
  WarpToolParams& r = *gWpTpp;
  r.transform = 3;
  r.trace_f = 1;
  r.traceKind = 1;
  r.traceStep = 1000;
  const int32_t modifiers = state.range(0) ? kToolModifierCommand : 0;
  const size_t before = host.document()->artCount();
  for (auto _ : state) {
    host.user().queueAnswer(true);
    mustSucceed(host.mouseDown({200, 200}));
    host.advanceClock(60);
    mustSucceed(host.mouseDrag({200, 240}));
    if (host.mouseUp({200, 240}, modifiers)) {
      state.SkipWithError("the trace failed");
      break;
    }
    state.PauseTiming();
    // With Command, each copy's layer group as well.
    if (host.document()->artCount() != before + (modifiers ? 2000 : 1000)) {
      state.SkipWithError("the trace did not make its 1,000 copies");
      break;
    }
    host.document()->undo().undoLastStep();
    host.user().clearShown();
    state.ResumeTiming();
  }
  state.counters["copies"] = 1000;
  mustSucceed(host.quitApplication());
}
BENCHMARK(BM_WarpLinearTrace)->Arg(0)->Arg(1)->ArgName("command")->Unit(benchmark::kMillisecond);

}  // namespace
