// Fractalize on large input: one path fractalized to many anchors (generator
// 1 at level 14 on one piece; density 144 over a 7,900-point line), and the
// host's live re-run of one instance over a group of 1,000 paths of 20
// anchors at level 2.
#include <benchmark/benchmark.h>

#include <vector>

#include "../BenchChecks.h"
#include "LiveRerunBench.h"
#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "effects/FractalFilterParams.h"
#include "effects/FractalizeEngine.h"
#include "effects/FractalizeGenerators.h"
#include "effects/FractalizeLimits.h"
#include "framework/Suites.h"

namespace {

// Starts from the defaults and overrides level and density alone, so the benchmarks differ only in
// these two and the line's length.
FractalFilterParams record(int32_t level, AIReal density) {
  FractalFilterParams r{};
  setFractalDefaults(r);
  r.level = level;
  r.density = density;
  return r;
}

// Times fractalize_path on a straight two-point line. The plug-in's start and the generator's
// segments stay outside the timed loop; putting the line back is timed with the work.
void fractalizeLine(benchmark::State& state, const FractalFilterParams& r, double length) {
  InProcessPlugin plugin;
  plugin.start();
  plugin.host.newDocument();
  int16_t n = 0;
  // Called twice: with no buffer it gives the count in n, which sizes gen for the second call to
  // fill.
  mustSucceed(getGeneratorSegs_FrF(&r, nullptr, &n));
  std::vector<AIPathSegment> gen(static_cast<size_t>(n));
  mustSucceed(getGeneratorSegs_FrF(&r, gen.data(), &n));
  const AIPathSegment line[2] = {corner(0, 0), corner(length, 0)};
  AIArtHandle path = nullptr;
  mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path));
  int16_t anchors = 0;
  for (auto _ : state) {
    // The last round left its result in this same path. Without cutting it back to two segments,
    // the next round would fractalize that result instead of the line.
    mustSucceed(sAIPath->SetPathSegmentCount(path, 2));
    mustSucceed(sAIPath->SetPathSegments(path, 0, 2, line));
    if (fractalize_path(r, gen.data(), n, path)) state.SkipWithError("fractalize_path failed");
    // The count is an int16_t, so a record or length that yields more than 32,767 anchors cannot
    // be reported here.
    mustSucceed(sAIPath->GetPathSegmentCount(path, &anchors));
  }
  state.counters["anchors"] = anchors;
  mustSucceed(plugin.host.quitApplication());
}

void BM_FractalizeGeneratorLevel14(benchmark::State& state) { fractalizeLine(state, record(14, 0), 100); }
BENCHMARK(BM_FractalizeGeneratorLevel14)->Unit(benchmark::kMillisecond);

void BM_FractalizeDensity144(benchmark::State& state) { fractalizeLine(state, record(1, 144), 7900); }
BENCHMARK(BM_FractalizeDensity144)->Unit(benchmark::kMillisecond);

void BM_FractalizeLiveRerun(benchmark::State& state) {
  using kxhost::doc::EntryValue;
  const kxhost::doc::Dictionary parameters = {
      {"generator", EntryValue::integer(1)},  {"level", EntryValue::integer(2)},
      {"density", EntryValue::real(0)},       {"genHeight", EntryValue::real(100)},
      {"uneven_f", EntryValue::boolean(false)},
  };
  // Step 10 makes each path 190 long (19 gaps between 20 anchors); a rise of 0.01 puts the
  // thousandth path's anchors only about 10 above the start, so the paths nearly coincide.
  liveRerun(state, "KALDORIX4", parameters, 1000, 20, 10, 0.01);
}
BENCHMARK(BM_FractalizeLiveRerun)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so no other source linked into the same program may define one.
BENCHMARK_MAIN();
