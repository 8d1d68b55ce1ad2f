// kxhost's script runner making shapes, one `rect` line each, the plug-in
// listening: a line costs what it makes, so 100,000 lines take about ten
// times what 10,000 take.
#include <benchmark/benchmark.h>

#include <chrono>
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

// 100,000 shapes against 10,000, measured in turn (the time reported is the
// larger script's; ratio their quotient).
void BM_ScriptOf100000ShapesAgainst10000(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    const double thisSmall = scriptSeconds(10000);
    const double thisLarge = scriptSeconds(100000);
    if (thisSmall == 0 || thisLarge == 0) return state.SkipWithError("the script failed");
    small += thisSmall;
    large += thisLarge;
    state.SetIterationTime(thisLarge);
  }
  state.counters["shapes_10000_ms"] = benchmark::Counter(small * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["shapes_100000_ms"] = benchmark::Counter(large * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = large / small;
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
  double small = 0, large = 0;
  for (auto _ : state) {
    const double thisSmall = selectLinesSeconds(10000);
    const double thisLarge = selectLinesSeconds(100000);
    if (thisSmall == 0 || thisLarge == 0) return state.SkipWithError("the script failed");
    small += thisSmall;
    large += thisLarge;
    state.SetIterationTime(thisLarge);
  }
  state.counters["among_10000_ms"] = benchmark::Counter(small * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = large / small;
}

BENCHMARK(BM_SelectLinesAmong100000ShapesAgainst10000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
