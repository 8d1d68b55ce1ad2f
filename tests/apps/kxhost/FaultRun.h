// One run of a script in a plug-in started anew, as kxhost runs it, with at
// most one host call failing with -108: what it printed, the document it left,
// the error alerts it showed and the calls it made, for runs to be compared.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InjectedFailures.h"
#include "document/ArtNode.h"

// A path or a live object as a line left it: its segments and style, or the
// text the plug-in stores in it.
struct SourceArt {
  int16_t kind = 0;
  kxhost::doc::PathGeometry geometry;
  AIPathStyle style{};
  std::vector<char> stored;
};
// Every path and live object of the document (edit art included, results
// left out), by handle: runs that made the same calls give art the same handles.
using SourceSnapshot = std::map<uintptr_t, SourceArt>;
bool sameSourceArt(const SourceArt& a, const SourceArt& b);
// What of the art a failing line started with (before) is neither as it was
// nor as the line meant to leave it (meant), named; empty when nothing.
std::string brokenSourceArt(const SourceSnapshot& before, const SourceSnapshot& meant, const SourceSnapshot& left);

// What the run watches besides its end: every line's art and file (the
// clean run), the art a line left, or the undo of a line.
struct RunWatch {
  bool everyLine = false;
  int line = 0;      // its art is kept
  int undoLine = 0;  // undone after it, the run ends there
};

// A line as it ended.
struct LineEnd {
  SourceSnapshot art;
  std::string document;  // the file, selection left out
  size_t errorAlerts = 0;
  bool dragHeld = false;
};

struct ScriptRun {
  bool ok = false;
  std::string output;
  std::string document;  // the file of the document left; empty for none
  std::vector<std::string> errorAlerts;
  // The host's log lines of errors the plug-in answered to the host's own
  // messages (drawing annotations, tracking the cursor, updating menus).
  std::multiset<std::string> hostErrors;
  // The calls the script made, counted from the host's start: how many of
  // each function were made before the script's first line, in all, and
  // within each line.
  std::map<std::string, int> callsBefore;
  std::map<std::string, int> callCounts;
  std::vector<kxhost::InjectedFailures::Call> firstCallsOfLines;
  std::vector<std::map<std::string, kxhost::InjectedFailures::Span>> callsOfLines;
  // The lines watched, by number (line 0: before the first).
  std::map<int, LineEnd> lines;
  // The file after the undo of RunWatch::undoLine, selection left out; the
  // undo's failure said instead.
  std::string undone;
  // The art the run left at its end.
  SourceSnapshot art;

  int before(const std::string& function) const;
};

// failing, if given, names a call counted from the host's start, start-up
// included.
ScriptRun runScript(const std::filesystem::path& script, const kxhost::InjectedFailures::Call* failing,
                    const RunWatch& watch = {});

// An error alert the clean run did not show tells the person something failed.
bool showsANewError(const ScriptRun& run, const ScriptRun& clean);
// Whether the host logged an error the plug-in answered to a message of its
// own (drawing annotations, tracking the cursor, updating menus) that the
// clean run did not: where the host has nothing to show, its log is the report.
bool hostLogsANewError(const ScriptRun& run, const ScriptRun& clean);
// The run failed and nobody was told: it ended well, showed no new error nor
// a new logged one, and left another document or printed other text than
// the clean run.
bool failedSilently(const ScriptRun& run, const ScriptRun& clean);
// The document file with every selection mark left out, and what an undo
// leaves alone: the colour resources and the Symbols panel's choice.
std::string withoutSelection(const std::string& document);
