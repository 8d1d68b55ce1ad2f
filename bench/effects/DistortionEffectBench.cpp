// The Warp, Wave and Lens effects on large input: the host's live re-run of one
// instance over a group of 5,000 paths of 20 anchors, and one run over one
// path of 10,000 anchors.
#include <benchmark/benchmark.h>

#include "LiveRerunBench.h"

namespace {

using kxhost::doc::Dictionary;
using kxhost::doc::EntryValue;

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
  liveRerun(state, effect.name, effect.parameters, paths, anchors, 1000.0 / anchors, 500.0 / paths);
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
