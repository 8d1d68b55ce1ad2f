/*
 * Carries out the script commands for live effects, filters and the clock. Each command checks its
 * word count before it acts, passes the work to the host or the clock, and turns error codes into
 * a ScriptError. Codes with a plainer meaning for the script's writer are handled before the
 * general check. Parameters and instance information are printed through one shared dictionary
 * printer.
 */
#include "EffectCommands.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "ScriptError.h"
#include "Tokens.h"
#include "appkit/Clock.h"

namespace kxscript {
namespace {

void expectWords(const Words& w, size_t count, const char* usage) {
  if (w.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

// Strings are quoted but not escaped, and an entry of a type not listed here prints as a question
// mark.
std::string valueText(const kxhost::doc::EntryValue& entry) {
  char text[64];
  switch (entry.type) {
    case kIntegerEntry:
      return std::to_string(std::get<int32_t>(entry.value));
    case kBooleanEntry:
      return std::get<bool>(entry.value) ? "true" : "false";
    case kRealEntry:
      // %g keeps six significant digits and drops trailing zeros: a third prints as 0.333333, a
      // half as 0.5.
      std::snprintf(text, sizeof text, "%g", double(std::get<AIReal>(entry.value)));
      return text;
    case kStringEntry:
      return "\"" + std::get<std::string>(entry.value) + "\"";
    default:
      return "?";
  }
}

void printDictionary(std::ostream& out, const char* title, const kxhost::doc::Dictionary& dictionary) {
  out << "  " << title << ":";
  for (const auto& [key, value] : dictionary) out << " " << key << "=" << valueText(value);
  out << "\n";
}

// Zero passes; other codes fail the script line. Callers sort out the codes they treat specially
// beforehand.
void check(AIErr err, const std::string& what) {
  if (err) throw ScriptError(what + " answered " + kxhost::codeText(err));
}

}  // namespace

void editLiveEffect(kxhost::Host& host, kxhost::doc::ArtId art, const Words& w) {
  expectWords(w, 3, "edit NAME EFFECT");
  const AIErr err = host.editLiveEffect(art, w[2]);
  if (err == kBadParameterErr) throw ScriptError("'" + w[1] + "' has no live effect '" + w[2] + "'");
  // Cancelling the edit is an outcome a script may want, so it does not fail the line.
  if (err != kCanceledErr) check(err, "the edit");
}

void describeLiveEffects(kxhost::Host& host, kxhost::doc::ArtId art, const Words& w, std::ostream& out) {
  expectWords(w, 2, "effects NAME");
  // Needs an open document that holds this art.
  const auto& effects = host.document()->node(art).props->liveEffects;
  out << w[1] << ": " << effects.size() << " live effect" << (effects.size() == 1 ? "" : "s") << "\n";
  for (const kxhost::doc::LiveEffectInstance& instance : effects) {
    out << " " << instance.effect << "\n";
    printDictionary(out, "parameters", instance.parameters);
    printDictionary(out, "instance", instance.instanceInfo);
  }
}

void interpolateLiveEffects(kxhost::Host& host, kxhost::doc::ArtId start, kxhost::doc::ArtId end, const Words& w,
                            std::ostream& out) {
  expectWords(w, 5, "interpolate EFFECT NAME1 NAME2 T");
  kxhost::doc::Dictionary result;
  // An error throws here, before the heading is printed, so a failed interpolation leaves no
  // partial output.
  check(host.interpolateLiveEffect(w[1], start, end, numberFrom(w[4], "T", 0, 1), &result), "the interpolation");
  out << w[1] << " at " << w[4] << ":\n";
  printDictionary(out, "parameters", result);
}

void repeatFilter(kxhost::Host& host, const Words& w) {
  expectWords(w, 1, "repeat");
  const AIErr err = host.repeatFilter();
  // Taken as the sign that there is no earlier filter to repeat.
  if (err == kBadParameterErr) throw ScriptError("no filter was chosen before");
  check(err, "the filter");
}

void fixClock(const Words& w) {
  expectWords(w, 2, "clock SECONDS");
  // The upper limit comes from the clock itself.
  appkit::Clock::fix(numberFrom(w[1], "SECONDS", 0, appkit::Clock::kLatestSeconds));
}

}  // namespace kxscript
