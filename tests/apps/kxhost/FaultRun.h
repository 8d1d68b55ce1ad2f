// One run of a script in a plug-in started anew, as kxhost runs it, with at
// most one host call failing with -108: what it printed, the document it left,
// the error alerts it showed and the calls it made, for runs to be compared.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "InjectedFailures.h"

struct ScriptRun {
  bool ok = false;
  std::string output;
  std::string document;  // the file of the document left; empty for none
  std::vector<std::string> errorAlerts;
  // The calls the script made, counted from the host's start: how many of
  // each function were made before the script's first line, in all, and
  // within each line.
  std::map<std::string, int> callsBefore;
  std::map<std::string, int> callCounts;
  std::vector<kxhost::InjectedFailures::Call> firstCallsOfLines;
  std::vector<std::map<std::string, kxhost::InjectedFailures::Span>> callsOfLines;

  int before(const std::string& function) const;
};

// failing, if given, names a call counted from the host's start, start-up
// included.
ScriptRun runScript(const std::filesystem::path& script, const kxhost::InjectedFailures::Call* failing);

// An error alert the clean run did not show tells the person something failed.
bool showsANewError(const ScriptRun& run, const ScriptRun& clean);
// The run failed and nobody was told: it ended well, showed no new error, and
// left another document or printed other text than the clean run.
bool failedSilently(const ScriptRun& run, const ScriptRun& clean);
