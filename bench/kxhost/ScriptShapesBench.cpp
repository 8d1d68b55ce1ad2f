// kxhost's script runner making shapes, one `rect` line each, the plug-in
// listening: a line costs what it makes, so 100,000 lines take about ten
// times what 10,000 take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include "core/InProcessPlugin.h"
#include "script/ScriptRunner.h"

namespace {

// The seconds a script of a new document and this many rectangles takes.
double scriptSeconds(int shapes) {
  std::string text = "document\n";
  for (int k = 0; k < shapes; ++k)
    text += "rect r" + std::to_string(k) + " " + std::to_string(5 * (k % 300)) + " " + std::to_string(5 * (k / 300)) +
            " 4 4\n";
  InProcessPlugin plugin;
  if (plugin.start()) return 0;
  std::istringstream in(text);
  std::ostringstream out;
  const auto start = std::chrono::steady_clock::now();
  const bool ran = kxscript::ScriptRunner(plugin.host, out).run(in);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (plugin.host.quitApplication() || !ran) return 0;
  return spent.count();
}

// The seconds a measure took at 10,000 shapes and at 100,000, summed over
// the iterations.
struct TenfoldSums {
  double small = 0, large = 0;
};

// Takes the measure at 10,000 shapes and at 100,000 in turn each iteration,
// the larger's seconds reported as its time; nothing when a script failed,
// the benchmark then ended with that error.
std::optional<TenfoldSums> measuredAt10000And100000(benchmark::State& state, double (*seconds)(int shapes)) {
  TenfoldSums sums;
  for (auto _ : state) {
    const double small = seconds(10000);
    const double large = seconds(100000);
    if (small == 0 || large == 0) {
      state.SkipWithError("the script failed");
      return std::nullopt;
    }
    sums.small += small;
    sums.large += large;
    state.SetIterationTime(large);
  }
  return sums;
}

// 100,000 shapes against 10,000, measured in turn (the time reported is the
// larger script's; ratio their quotient).
void BM_ScriptOf100000ShapesAgainst10000(benchmark::State& state) {
  const std::optional<TenfoldSums> sums = measuredAt10000And100000(state, scriptSeconds);
  if (!sums) return;
  state.counters["shapes_10000_ms"] = benchmark::Counter(sums->small * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["shapes_100000_ms"] = benchmark::Counter(sums->large * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = sums->large / sums->small;
}

BENCHMARK(BM_ScriptOf100000ShapesAgainst10000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The seconds 1,000 `select` lines take, each adding one of this many
// rectangles to the selection, the plug-in listening for its changes.
double selectLinesSeconds(int shapes) {
  std::string made = "document\n";
  for (int k = 0; k < shapes; ++k) made += "rect r" + std::to_string(k) + " " + std::to_string(k % 300) + " 0 4 4\n";
  std::string selects;
  for (int k = 0; k < 1000; ++k) selects += "select r" + std::to_string(k * (shapes / 1000)) + "\n";
  InProcessPlugin plugin;
  if (plugin.start()) return 0;
  std::ostringstream out;
  kxscript::ScriptRunner runner(plugin.host, out);
  std::istringstream makeIn(made), selectIn(selects);
  if (!runner.run(makeIn)) return 0;
  const auto start = std::chrono::steady_clock::now();
  const bool ran = runner.run(selectIn);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (plugin.host.quitApplication() || !ran) return 0;
  return spent.count();
}

// A selection line costs what it selects, not the document: 1,000 lines
// among 100,000 rectangles against among 10,000 (the time reported is the
// larger document's; ratio their quotient).
void BM_SelectLinesAmong100000ShapesAgainst10000(benchmark::State& state) {
  const std::optional<TenfoldSums> sums = measuredAt10000And100000(state, selectLinesSeconds);
  if (!sums) return;
  state.counters["among_10000_ms"] = benchmark::Counter(sums->small * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = sums->large / sums->small;
}

BENCHMARK(BM_SelectLinesAmong100000ShapesAgainst10000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
