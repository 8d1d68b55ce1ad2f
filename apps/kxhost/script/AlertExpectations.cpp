/*
 * Keeps a list of the error alerts a script announced and strikes one off whenever an alert of the
 * same code is shown; what is left over is reported with its script line. Expectations are queued
 * either by reading ahead or one at a time, and the number of the last line read ahead keeps a
 * line from being queued twice when the script reaches it. Matching goes by code alone, an absent
 * code pairing with an alert that carries none.
 */
#include "AlertExpectations.h"

#include <algorithm>
#include <sstream>

#include "AlertText.h"
#include "Host.h"
#include "ScriptError.h"
#include "ScriptLines.h"

namespace kxscript {
namespace {

const char* const kCodeForms = "a number, -108, four characters, PARM, or none for an alert without a code";

// The code an expectation names, none included; nothing for a word that names no code.
std::optional<std::optional<AIErr>> expectedCode(const std::string& word) {
  // The outer optional says whether the word is valid, the inner one holds the code: "none" gives
  // a filled outer around an empty inner, a bad word an empty outer.
  if (word == "none") return std::optional<AIErr>();
  const std::optional<AIErr> code = kxhost::codeOfWord(word);
  if (!code || *code == kNoErr) return std::nullopt;
  return code;
}

// The word of an "expect alert WORD" line; nothing for any other line.
std::optional<std::string> expectWord(const std::vector<std::string>& words) {
  if (words.size() != 3 || words[0] != "expect" || words[1] != "alert") return std::nullopt;
  return words[2];
}

}  // namespace

void AlertExpectations::add(const std::string& word, int line) {
  if (line <= readAheadThrough_) return;
  const std::optional<std::optional<AIErr>> code = expectedCode(word);
  if (!code) throw ScriptError("'" + word + "' is no alert code (" + kCodeForms + ")");
  pending_.push_back({*code, line});
}

void AlertExpectations::readAhead(const std::string& script) {
  std::istringstream in(script);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::vector<std::string> words;
    try {
      words = lineWords(text, line);
    } catch (const ScriptError&) {
      return;
    }
    if (words.empty()) continue;
    const std::optional<std::string> word = expectWord(words);
    if (!word || !expectedCode(*word)) return;
    // The mark moves after the add: set first, it would make add take this very line for one
    // already queued.
    add(*word, line);
    readAheadThrough_ = line;
  }
}

bool AlertExpectations::meet(const kxhost::ShownAlert& alert) {
  const std::optional<AIErr> code = kxhost::alertCode(alert.text);
  // The oldest match goes first, and one alert uses up one entry, so two equal expectations need
  // two alerts.
  const auto met = std::find_if(pending_.begin(), pending_.end(), [&](const Expected& e) { return e.code == code; });
  if (met == pending_.end()) return false;
  pending_.erase(met);
  return true;
}

std::vector<std::string> AlertExpectations::unmet() const {
  std::vector<std::string> said;
  for (const Expected& e : pending_)
    said.push_back("line " + std::to_string(e.line) + ": never shown: an error alert " +
                   (e.code ? kxhost::codeText(*e.code) : "without a code"));
  return said;
}

}  // namespace kxscript
