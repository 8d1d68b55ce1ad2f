/*
 * Runs a script in a newly started in-process plug-in, optionally with one chosen host call made
 * to fail, and records what the run left behind: source art, saved document, alerts, logged
 * failures and call counts. Each run has its own plug-in and home folder, so a failing run can be
 * held against a clean one of the same script. The comparisons work on those records alone: art is
 * matched by handle between snapshots, and errors are matched by text and number of occurrences.
 * The working folder and the clock are shared by the whole process, so a run that started puts
 * both back before it returns.
 */
#include "FaultRun.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "appkit/Clock.h"
#include "core/InProcessPlugin.h"
#include "core/PresetTestSupport.h"
#include "filesave/FileText.h"
#include "document/ArtEquality.h"
#include "script/ScriptRunner.h"

namespace fs = std::filesystem;
using kxhost::doc::ArtId;
using kxhost::doc::kNoArt;

namespace {

// Walks children and edit art but does not follow a plug-in object's result, so art that is merely
// regenerated is not taken for source art. Groups are descended into without getting an entry of
// their own.
void snapshotTree(const kxhost::doc::Document& d, ArtId id, SourceSnapshot& out) {
  const kxhost::doc::ArtNode& n = d.node(id);
  if (n.kind == kPathArt || n.kind == kPluginArt) {
    SourceArt& art = out[reinterpret_cast<uintptr_t>(d.handle(id))];
    art.kind = n.kind;
    if (n.kind == kPathArt) {
      art.geometry = *n.geometry;
      art.style = n.props->style;
    } else {
      art.stored = n.props->plugin.bytes;
    }
  }
  if (n.edit != kNoArt) snapshotTree(d, n.edit, out);
  for (ArtId c = n.first; c != kNoArt; c = d.node(c).next) snapshotTree(d, c, out);
}

SourceSnapshot snapshotOf(const kxhost::doc::Document* d) {
  SourceSnapshot out;
  if (d)
    for (ArtId layer : d->layers()) snapshotTree(*d, layer, out);
  return out;
}

// Empty when there is no document or the save fails, so a caller cannot tell those two apart.
std::string savedWithoutSelection(kxhost::Host& host, const fs::path& file) {
  if (!host.document() || host.saveDocument(file) != kNoErr) return {};
  return withoutSelection(readFile(file));
}

}  // namespace

// One comparison serves both kinds: the snapshot leaves a live object's geometry and style at
// their defaults, and a path's stored bytes empty.
bool sameSourceArt(const SourceArt& a, const SourceArt& b) {
  return a.kind == b.kind && kxhost::doc::sameGeometry(a.geometry, b.geometry) &&
         kxhost::doc::samePathStyle(a.style, b.style) && a.stored == b.stored;
}

std::string withoutSelection(const std::string& document) {
  std::istringstream in(document);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // The colour resources, which the host keeps past an undo (an undone
    // result may still use them), and the Symbols panel's choice.
    const std::string record = line.substr(0, line.find(' '));
    if (record == "custom" || record == "pattern" || record == "gradient" || record == "stop" || record == "chosen")
      continue;
    if (line.starts_with("props ")) {
      // The art's attributes, its selection marks cleared.
      const size_t end = line.find(' ', 6);
      // The number starts at index 6, just after "props ", and a further field must follow it:
      // without that space, substr(end) below would throw.
      const int attributes = std::stoi(line.substr(6, end - 6));
      line = "props " + std::to_string(attributes & ~(kArtSelected | kArtFullySelected)) + line.substr(end);
    } else if (line.starts_with("seg ")) {
      // Drops the last field, so "seg 1 2 3" becomes "seg 1 2".
      line = line.substr(0, line.rfind(' '));
    }
    out += line;
    out += '\n';
  }
  return out;
}

// What of the art the failing line started with is neither as it was nor as
// the line meant to leave it, named for the finding.
std::string brokenSourceArt(const SourceSnapshot& before, const SourceSnapshot& meant, const SourceSnapshot& left) {
  std::string broken;
  for (const auto& [handle, art] : before) {
    const auto now = left.find(handle);
    const auto aim = meant.find(handle);
    // Either state is accepted for each handle. Art missing from meant was to be deleted, so it
    // passes when gone or untouched, and is reported as changed when still there but different.
    // Art that is new in left is not looked at.
    const bool asItWas = now != left.end() && sameSourceArt(now->second, art);
    const bool asMeant = aim == meant.end() ? now == left.end()
                                            : now != left.end() && sameSourceArt(now->second, aim->second);
    if (!asItWas && !asMeant)
      broken += std::string(" ") + (art.kind == kPathArt ? "path" : "live object") + " " + std::to_string(handle) +
                (now == left.end() ? " gone" : " changed");
  }
  return broken;
}

int ScriptRun::before(const std::string& function) const {
  const auto found = callsBefore.find(function);
  return found == callsBefore.end() ? 0 : found->second;
}

ScriptRun runScript(const fs::path& script, const kxhost::InjectedFailures::Call* failing, const RunWatch& watch) {
  ScriptRun run;
  InProcessPlugin plugin;
  if (plugin.start() != kNoErr) {
    ADD_FAILURE() << "the plug-in did not start";
    return run;
  }
  // What kxhost does once the plug-in has started.
  if (plugin.host.startApplication() != kNoErr) ADD_FAILURE() << "the application did not start";
  plugin.host.menuConditions = [&plugin] { return plugin.host.documentMenuFacts(); };
  plugin.host.setLog([&run](const std::string& line) {
    if (line.find(" failed with ") != std::string::npos) run.hostErrors.insert(line);
  });
  kxhost::InjectedFailures& failures = plugin.host.failures();
  run.callsBefore = failures.callCounts();
  // The ordinal also counts calls made while the plug-in started, which are already past. With
  // ordinal 12 and 9 calls before, 12 - 1 - 9 = 2 more calls come before the one that fails.
  if (failing) failures.add(failing->function, kOutOfMemoryErr, failing->ordinal - 1 - run.before(failing->function));

  const fs::path startedIn = fs::current_path();
  fs::current_path(plugin.home.path());
  const fs::path lineFile = plugin.home.path() / "line-by-the-sweep.svg";
  const auto errorAlerts = [&plugin] {
    size_t count = 0;
    for (const auto& alert : plugin.host.user().shown()) count += alert.kind == kxhost::ShownAlert::Kind::error;
    return count;
  };
  std::ostringstream out;
  std::istringstream in;
  bool readable = true;
  try {
    in.str(kxscript::readScript(script, plugin.host.saveOptions().lockWait));
  } catch (const kxhost::FileReadError& e) {
    out << e.what() << "\n";
    readable = false;
  }
  kxscript::ScriptRunner runner(plugin.host, out, out);
  // Entry 0 stands for the state before the first line: no art, no alerts, no document.
  if (watch.everyLine) run.lines[0] = {};
  runner.afterLine = [&](int line) {
    if (watch.everyLine || line == watch.line) {
      LineEnd& end = run.lines[line];
      end.art = snapshotOf(plugin.host.document());
      // A running total since the start, not the alerts of this line alone.
      end.errorAlerts = errorAlerts();
      end.dragHeld = plugin.host.toolOperationOpen();
      if (watch.everyLine) end.document = savedWithoutSelection(plugin.host, lineFile);
    }
    if (line != watch.undoLine) return true;
    // The undone text is either a message saying why the undo gave nothing to compare, or the
    // document after it without its selection.
    if (!plugin.host.undoLastStep())
      run.undone = "nothing to undo";
    else if (AIErr err = plugin.host.idle())
      run.undone = "the undo's announcement answered " + kxhost::codeText(err);
    else
      run.undone = savedWithoutSelection(plugin.host, lineFile);
    return false;
  };
  run.ok = readable && runner.run(in);
  run.output = out.str();
  for (const auto& alert : plugin.host.user().shown())
    if (alert.kind == kxhost::ShownAlert::Kind::error) run.errorAlerts.push_back(alert.text);
  run.art = snapshotOf(plugin.host.document());
  // Unlike the documents kept for each line, this one keeps its selection marks. It stays empty if
  // the save fails.
  const fs::path left = plugin.home.path() / "left-by-the-sweep.svg";
  if (plugin.host.document() && plugin.host.saveDocument(left) == kNoErr) run.document = readFile(left);
  fs::current_path(startedIn);

  // The counts are read before the failures are cleared, and the clearing comes before quitting,
  // so an injected failure that was never reached cannot strike the shutdown.
  run.callCounts = failures.callCounts();
  run.firstCallsOfLines = failures.firstCallsOfSteps();
  run.callsOfLines = failures.spansOfSteps();
  failures.clear();
  EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  appkit::Clock::release();
  return run;
}

namespace {

// Whether seen holds a text more often than expected does.
template <class Texts>
bool holdsANewText(std::multiset<std::string> expected, const Texts& seen) {
  // Each match uses up one expected copy: with A expected once and seen twice, the second A finds
  // nothing and counts as new. Texts that are expected but not seen do not matter.
  for (const std::string& text : seen) {
    const auto found = expected.find(text);
    if (found == expected.end()) return true;
    expected.erase(found);
  }
  return false;
}

}  // namespace

bool showsANewError(const ScriptRun& run, const ScriptRun& clean) {
  return holdsANewText({clean.errorAlerts.begin(), clean.errorAlerts.end()}, run.errorAlerts);
}

bool hostLogsANewError(const ScriptRun& run, const ScriptRun& clean) {
  return holdsANewText(clean.hostErrors, run.hostErrors);
}

// A failed script, a new alert or a new logged failure each count as a report. Only without any of
// them does a different document or output make the failure silent.
bool failedSilently(const ScriptRun& run, const ScriptRun& clean) {
  const bool reported = !run.ok || showsANewError(run, clean) || hostLogsANewError(run, clean);
  return !reported && (run.document != clean.document || run.output != clean.output);
}
