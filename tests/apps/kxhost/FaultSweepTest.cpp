// The fault sweep: each example script (and a live object's whole life cycle)
// runs once as it stands, then once for each host call chosen to fail with
// -108: each function's first and last call within the script and the first
// call of each line. A run that fails must say so, as a failed script line or
// as an error alert the person sees; a run that ends well and shows no new
// error must leave the very document the clean run left. None may crash or
// leak.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "appkit/Clock.h"
#include "core/InProcessPlugin.h"
#include "core/PresetTestSupport.h"
#include "script/ScriptRunner.h"

namespace {

using Call = kxhost::InjectedFailures::Call;
namespace fs = std::filesystem;

struct ScriptRun {
  bool ok = false;
  std::string output;
  std::string document;  // the file of the document left; empty for none
  std::vector<std::string> errorAlerts;
  std::vector<Call> callsToFail;
};

// Runs the script in a plug-in started anew; failing, if given, names a call
// counted from the host's start, start-up included.
ScriptRun runScript(const fs::path& script, const Call* failing) {
  ScriptRun run;
  InProcessPlugin plugin;
  if (plugin.start() != kNoErr) {
    ADD_FAILURE() << "the plug-in did not start";
    return run;
  }
  // What kxhost does once the plug-in has started.
  if (plugin.host.startApplication() != kNoErr) ADD_FAILURE() << "the application did not start";
  plugin.host.menuConditions = [&plugin] { return plugin.host.documentMenuFacts(); };
  kxhost::InjectedFailures& failures = plugin.host.failures();
  const std::map<std::string, int> atStart = failures.callCounts();
  const auto before = [&](const std::string& function) {
    const auto found = atStart.find(function);
    return found == atStart.end() ? 0 : found->second;
  };
  if (failing) failures.add(failing->function, kOutOfMemoryErr, failing->ordinal - 1 - before(failing->function));

  const fs::path startedIn = fs::current_path();
  fs::current_path(plugin.home.path());
  std::ostringstream out;
  run.ok = kxscript::runScriptFile(plugin.host, script, out, out);
  run.output = out.str();
  for (const auto& alert : plugin.host.user().shown())
    if (alert.kind == kxhost::ShownAlert::Kind::error) run.errorAlerts.push_back(alert.text);
  const fs::path left = plugin.home.path() / "left-by-the-sweep.svg";
  if (plugin.host.document() && plugin.host.saveDocument(left) == kNoErr) run.document = readFile(left);
  fs::current_path(startedIn);

  std::set<std::pair<std::string, int>> chosen;
  const auto choose = [&](const std::string& function, int ordinal) {
    if (chosen.insert({function, ordinal}).second) run.callsToFail.push_back({function, ordinal});
  };
  for (const auto& [function, count] : failures.callCounts()) {
    if (count <= before(function)) continue;
    choose(function, before(function) + 1);
    choose(function, count);
  }
  for (const Call& call : failures.firstCallsOfSteps()) choose(call.function, call.ordinal);
  failures.clear();
  plugin.host.quitApplication();
  appkit::Clock::release();
  return run;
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

// An error alert the clean run did not show tells the person something failed.
bool showsANewError(const ScriptRun& run, const ScriptRun& clean) {
  std::multiset<std::string> expected(clean.errorAlerts.begin(), clean.errorAlerts.end());
  for (const std::string& text : run.errorAlerts) {
    const auto found = expected.find(text);
    if (found == expected.end()) return true;
    expected.erase(found);
  }
  return false;
}

class FaultSweep : public ::testing::TestWithParam<fs::path> {};

TEST_P(FaultSweep, EveryFailureIsReportedOrChangesNothing) {
  const ScriptRun clean = runScript(GetParam(), nullptr);
  ASSERT_TRUE(clean.ok) << clean.output;
  ASSERT_FALSE(clean.callsToFail.empty());
  const std::string script = GetParam().stem().string();
  std::set<std::string> open = openFindings();
  std::erase_if(open, [&](const std::string& finding) { return !finding.starts_with(script + " "); });
  std::set<std::string> tried;
  for (const Call& call : clean.callsToFail) {
    const ScriptRun run = runScript(GetParam(), &call);
    const std::string finding = script + " " + call.function + " " + std::to_string(call.ordinal);
    tried.insert(finding);
    const bool reported = !run.ok || showsANewError(run, clean);
    const bool silent = !reported && run.document != clean.document;
    if (open.count(finding))
      EXPECT_TRUE(silent) << finding << ": mended; take it off fault-sweep-open.txt";
    else
      EXPECT_FALSE(silent) << finding << ": the failure changed the document and nobody was told";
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
