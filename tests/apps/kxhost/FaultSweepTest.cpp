// The fault sweep: each example script (and a live object's whole life cycle)
// runs once as it stands, then once for each host call chosen to fail with
// -108: each function's first and last call within the script, the first call
// of each line, and a sample drawn with a fixed seed of the calls in between
// (one of each function's, one of each line's), block allocations included. A
// run that fails must say so, as a failed script line or as an error alert the
// person sees; a run that ends well and shows no new error must leave the very
// document and print the very text the clean run did. None may crash or leak.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FaultRun.h"

namespace {

using Call = kxhost::InjectedFailures::Call;
namespace fs = std::filesystem;

// The calls between a function's first and last: one of each function's
// within the script, and one of each line's, drawn over its calls with each
// function's first and last in that line left out. The seed is fixed so that
// every run of the sweep tries the same calls.
template <typename Choose>
void chooseMiddleCalls(const ScriptRun& clean, const Choose& choose) {
  std::mt19937 draw(40);
  for (const auto& [function, count] : clean.callCounts) {
    const int first = clean.before(function) + 1;
    if (count - first >= 2) choose(function, std::uniform_int_distribution<int>(first + 1, count - 1)(draw));
  }
  const auto inner = [](const kxhost::InjectedFailures::Span& span) { return std::max(span.last - span.first - 1, 0); };
  for (const auto& calls : clean.callsOfLines) {
    int total = 0;
    for (const auto& [function, span] : calls) total += inner(span);
    if (total == 0) continue;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(draw);
    for (const auto& [function, span] : calls) {
      if (pick < inner(span)) {
        choose(function, span.first + 1 + pick);
        break;
      }
      pick -= inner(span);
    }
  }
}

std::vector<Call> callsToFail(const ScriptRun& clean) {
  std::vector<Call> calls;
  std::set<std::pair<std::string, int>> chosen;
  const auto choose = [&](const std::string& function, int ordinal) {
    if (chosen.insert({function, ordinal}).second) calls.push_back({function, ordinal});
  };
  for (const auto& [function, count] : clean.callCounts) {
    if (count <= clean.before(function)) continue;
    choose(function, clean.before(function) + 1);
    choose(function, count);
  }
  for (const Call& call : clean.firstCallsOfLines) choose(call.function, call.ordinal);
  chooseMiddleCalls(clean, choose);
  return calls;
}

std::vector<fs::path> sweptScripts() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(KX_EXAMPLES_DIR))
    if (entry.path().extension() == ".kx") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  scripts.push_back(fs::path(KX_TESTS_DIR) / "apps" / "kxhost" / "life-cycle.kx");
  return scripts;
}

// The silent differences found and not mended yet, "SCRIPT FUNCTION CALL" a
// line: each is an open fault. One that no longer shows must leave the list.
std::set<std::string> openFindings() {
  std::ifstream in(fs::path(KX_TESTS_DIR) / "apps" / "kxhost" / "fault-sweep-open.txt");
  std::set<std::string> findings;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') findings.insert(line);
  return findings;
}

class FaultSweep : public ::testing::TestWithParam<fs::path> {};

TEST_P(FaultSweep, EveryFailureIsReportedOrChangesNothing) {
  const ScriptRun clean = runScript(GetParam(), nullptr);
  ASSERT_TRUE(clean.ok) << clean.output;
  const std::vector<Call> calls = callsToFail(clean);
  ASSERT_FALSE(calls.empty());
  const std::string script = GetParam().stem().string();
  std::set<std::string> open = openFindings();
  std::erase_if(open, [&](const std::string& finding) { return !finding.starts_with(script + " "); });
  std::set<std::string> tried;
  for (const Call& call : calls) {
    const ScriptRun run = runScript(GetParam(), &call);
    const std::string finding = script + " " + call.function + " " + std::to_string(call.ordinal);
    tried.insert(finding);
    const bool silent = failedSilently(run, clean);
    if (open.count(finding))
      EXPECT_TRUE(silent) << finding << ": mended; take it off fault-sweep-open.txt";
    else
      EXPECT_FALSE(silent) << finding << ": the failure changed the document or what was printed, and nobody was told";
    if (!run.ok) {
      EXPECT_FALSE(run.output.empty()) << finding << ": failed without a word";
    }
  }
  for (const std::string& finding : open)
    EXPECT_TRUE(tried.count(finding)) << finding << ": the script no longer makes that call; take it off fault-sweep-open.txt";
}

INSTANTIATE_TEST_SUITE_P(Scripts, FaultSweep, ::testing::ValuesIn(sweptScripts()), [](const auto& info) {
  std::string name = info.param.stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
