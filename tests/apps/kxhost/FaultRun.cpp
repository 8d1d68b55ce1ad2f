#include "FaultRun.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "appkit/Clock.h"
#include "core/InProcessPlugin.h"
#include "core/PresetTestSupport.h"
#include "script/ScriptRunner.h"

namespace fs = std::filesystem;

int ScriptRun::before(const std::string& function) const {
  const auto found = callsBefore.find(function);
  return found == callsBefore.end() ? 0 : found->second;
}

ScriptRun runScript(const fs::path& script, const kxhost::InjectedFailures::Call* failing) {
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
  run.callsBefore = failures.callCounts();
  if (failing) failures.add(failing->function, kOutOfMemoryErr, failing->ordinal - 1 - run.before(failing->function));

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

  run.callCounts = failures.callCounts();
  run.firstCallsOfLines = failures.firstCallsOfSteps();
  run.callsOfLines = failures.spansOfSteps();
  failures.clear();
  plugin.host.quitApplication();
  appkit::Clock::release();
  return run;
}

bool showsANewError(const ScriptRun& run, const ScriptRun& clean) {
  std::multiset<std::string> expected(clean.errorAlerts.begin(), clean.errorAlerts.end());
  for (const std::string& text : run.errorAlerts) {
    const auto found = expected.find(text);
    if (found == expected.end()) return true;
    expected.erase(found);
  }
  return false;
}

bool failedSilently(const ScriptRun& run, const ScriptRun& clean) {
  const bool reported = !run.ok || showsANewError(run, clean);
  return !reported && (run.document != clean.document || run.output != clean.output);
}
