// The Warp, Wave and Lens effects on large input: the host's live re-run of one
// instance over a group of 5,000 paths of 20 anchors, and one run over one
// path of 10,000 anchors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/InProcessPlugin.h"
#include "framework/Suites.h"

namespace {

using kxhost::doc::Dictionary;
using kxhost::doc::EntryValue;

AIPathSegment corner(double h, double v) {
  const AIRealPoint p{AIReal(h), AIReal(v)};
  return {p, p, p, true};
}

struct Effect {
  const char* name;
  Dictionary parameters;
};

Effect warp() {
  return {"KALDORIX5_Warp",
          {{"transform", EntryValue::integer(3)}, {"orientation", EntryValue::integer(0)},
           {"marginRatio", EntryValue::real(0.05)}, {"bendRatio", EntryValue::real(0.3)},
           {"centerRatio", EntryValue::real(0)}, {"perspective_f", EntryValue::boolean(false)}}};
}
Effect wave() {
  return {"KALDORIX5_Wave",
          {{"transform", EntryValue::integer(0)}, {"orientation", EntryValue::integer(0)},
           {"cycle", EntryValue::real(3)}, {"bendRatio", EntryValue::real(0.2)}, {"centerRatio", EntryValue::real(0)}}};
}
Effect lens() {
  return {"KALDORIX5_Lens",
          {{"transform", EntryValue::integer(1)}, {"lupeAmount", EntryValue::real(2)},
           {"sizeRatio.h", EntryValue::real(0.6)}, {"sizeRatio.v", EntryValue::real(0.6)}}};
}

// Paths of the given anchors each, a zigzag across, in one group.
void rerun(benchmark::State& state, const Effect& effect, int paths, int anchors) {
  InProcessPlugin plugin;
  plugin.start();
  plugin.host.startApplication();
  kxhost::doc::Document& doc = plugin.host.newDocument();
  AIArtHandle group = nullptr;
  sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group);
  std::vector<AIPathSegment> zigzag;
  const double step = 1000.0 / anchors;
  for (int i = 0; i < anchors; ++i) zigzag.push_back(corner(i * step, (i % 2) * 10));
  for (int k = 0; k < paths; ++k) {
    AIArtHandle path = nullptr;
    sAIArt->NewArt(kPathArt, kPlaceInsideOnBottom, group, &path);
    for (auto& s : zigzag) s.p.v += AIReal(500.0 / paths);
    sAIPath->SetPathSegments(path, 0, int16_t(anchors), zigzag.data());
  }
  const kxhost::doc::ArtId id = doc.resolve(group);
  doc.editProps(id).liveEffects.push_back({effect.name, effect.parameters, {}});
  for (auto _ : state)
    if (plugin.host.runLiveEffects(id)) state.SkipWithError("the live run failed");
  state.counters["anchors"] = double(paths) * anchors;
  plugin.host.quitApplication();
}

void BM_WarpRerun5000Paths(benchmark::State& state) { rerun(state, warp(), 5000, 20); }
void BM_WaveRerun5000Paths(benchmark::State& state) { rerun(state, wave(), 5000, 20); }
void BM_LensRerun5000Paths(benchmark::State& state) { rerun(state, lens(), 5000, 20); }
void BM_WarpOnePath10000(benchmark::State& state) { rerun(state, warp(), 1, 10000); }
void BM_WaveOnePath10000(benchmark::State& state) { rerun(state, wave(), 1, 10000); }
void BM_LensOnePath10000(benchmark::State& state) { rerun(state, lens(), 1, 10000); }
BENCHMARK(BM_WarpRerun5000Paths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveRerun5000Paths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LensRerun5000Paths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarpOnePath10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveOnePath10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LensOnePath10000)->Unit(benchmark::kMillisecond);

}  // namespace
