// The fault sweep: each example script (and a live object's whole life cycle)
// runs once as it stands, then once for each host call chosen to fail with
// -108: each function's first and last call within the script, the first call
// of each line, and a sample drawn with a fixed seed of the calls in between
// (one of each function's, one of each line's), block allocations included. A
// run that fails must say so, as a failed script line or as an error alert the
// person sees; a run that ends well and shows no new error must leave the very
// document and print the very text the clean run did. A run that reports its
// error at the line where the call failed leaves every path and live object
// that line started with as it was (or as the line meant to leave it). And
// after every line that changes the document, undo brings back the very file
// the line started from, selection left out. None may crash or leak.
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
// "SCRIPT FUNCTION *" stands for every call of the function in the script,
// where which calls are made depends on the build's rounding and on how many
// workers share a drag; at least one must still fail silently.
std::set<std::string> openFindings() {
  std::ifstream in(fs::path(KX_TESTS_DIR) / "apps" / "kxhost" / "fault-sweep-open.txt");
  std::set<std::string> findings;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') findings.insert(line);
  return findings;
}

// The line (from 1) whose calls hold the call, or 0.
int lineOf(const ScriptRun& clean, const Call& call) {
  for (size_t k = 0; k < clean.callsOfLines.size(); ++k) {
    const auto found = clean.callsOfLines[k].find(call.function);
    if (found != clean.callsOfLines[k].end() && found->second.first <= call.ordinal &&
        call.ordinal <= found->second.last)
      return int(k) + 1;
  }
  return 0;
}

// The first words of the script's lines.
std::vector<std::string> commandsOf(const fs::path& script) {
  std::ifstream in(script);
  std::vector<std::string> commands;
  for (std::string line; std::getline(in, line);) commands.push_back(line.substr(0, line.find(' ')));
  return commands;
}

class FaultSweep : public ::testing::TestWithParam<fs::path> {};

TEST_P(FaultSweep, EveryFailureIsReportedOrChangesNothing) {
  const ScriptRun clean = runScript(GetParam(), nullptr, {.everyLine = true});
  ASSERT_TRUE(clean.ok) << clean.output;
  const std::vector<Call> calls = callsToFail(clean);
  ASSERT_FALSE(calls.empty());
  const std::string script = GetParam().stem().string();
  std::set<std::string> open = openFindings();
  std::erase_if(open, [&](const std::string& finding) {
    return !finding.starts_with(script + " ") && !finding.starts_with("source " + script + " ");
  });
  std::set<std::string> tried;
  for (const Call& call : calls) {
    const int line = lineOf(clean, call);
    const ScriptRun run = runScript(GetParam(), &call, {.line = line});
    const std::string finding = script + " " + call.function + " " + std::to_string(call.ordinal);
    tried.insert(finding);
    const bool silent = failedSilently(run, clean);
    const std::string everyCall = script + " " + call.function + " *";
    if (open.count(everyCall)) {
      if (silent) tried.insert(everyCall);
    } else if (open.count(finding)) {
      EXPECT_TRUE(silent) << finding << ": mended; take it off fault-sweep-open.txt";
    } else
      EXPECT_FALSE(silent) << finding << ": the failure changed the document or what was printed, and nobody was told";
    if (!run.ok) {
      EXPECT_FALSE(run.output.empty()) << finding << ": failed without a word";
    }
    // Reported at the failing line: the art it started with is intact.
    const auto ended = run.lines.find(line);
    const bool stoppedThere = !run.ok && ended == run.lines.end() && run.output.starts_with("line " + std::to_string(line) + ":");
    const bool alertedThere = ended != run.lines.end() && ended->second.errorAlerts > clean.lines.at(line).errorAlerts;
    if (line > 0 && (stoppedThere || alertedThere)) {
      const SourceSnapshot& left = stoppedThere ? run.art : ended->second.art;
      // A line of a drag held over several lines starts where the drag did.
      int start = line - 1;
      while (start > 0 && clean.lines.at(start).dragHeld) --start;
      const std::string broken = brokenSourceArt(clean.lines.at(start).art, clean.lines.at(line).art, left);
      if (open.count("source " + finding)) {
        EXPECT_FALSE(broken.empty()) << finding << ": mended; take \"source " << finding << "\" off fault-sweep-open.txt";
      } else
        EXPECT_TRUE(broken.empty()) << finding << " (line " << line << "): the failed line left its source art broken:"
                                    << broken;
      tried.insert("source " + finding);
    }
  }
  for (const std::string& finding : open)
    EXPECT_TRUE(tried.count(finding))
        << finding << (finding.ends_with(" *") ? ": no call of it fails silently any more" : ": the script no longer makes that call")
        << "; take it off fault-sweep-open.txt";
}

// The undo column: each line that changes the document, undone straight after
// it, brings back the file the line started from.
TEST_P(FaultSweep, UndoAfterEachLineBringsBackTheDocumentItStartedFrom) {
  const ScriptRun clean = runScript(GetParam(), nullptr, {.everyLine = true});
  ASSERT_TRUE(clean.ok) << clean.output;
  const std::vector<std::string> commands = commandsOf(GetParam());
  for (const auto& [line, end] : clean.lines) {
    if (line == 0) continue;
    const std::string& before = clean.lines.at(line - 1).document;
    // A new or opened document has nothing to undo, an undo is not undone
    // again, and a drag held before or after the line is not over.
    const std::string& command = commands.at(line - 1);
    if (before.empty() || end.document == before || end.dragHeld || clean.lines.at(line - 1).dragHeld ||
        command == "document" || command == "open" || command == "undo")
      continue;
    const ScriptRun run = runScript(GetParam(), nullptr, {.undoLine = line});
    EXPECT_EQ(run.undone, before) << GetParam().stem().string() << " line " << line << " (" << command
                                  << "): undo did not bring back the document the line started from";
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, FaultSweep, ::testing::ValuesIn(sweptScripts()), [](const auto& info) {
  std::string name = info.param.stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
