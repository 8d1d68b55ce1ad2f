/*
 * Splits a script line into words and turns words into checked numbers. tokenize works on the raw
 * line; the commands then hand single words to the number readers, which all go through toNumber
 * and so share its refusals. Failures are thrown as ScriptError, with a text that quotes the word
 * or names the value at fault.
 */
#include "Tokens.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "ScriptError.h"

namespace kxscript {
namespace {

// to_chars writes no terminating zero, so the string is built from the start and the returned end.
// It gives 0.5 where std::to_string would give 0.500000.
std::string shortest(double v) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, v).ptr};
}

}  // namespace

// Quotes count only at the start of a word and know no escapes; an empty pair gives an empty word.
std::vector<std::string> tokenize(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // A colour standing alone (spot S #ff0000) is a word; any other word
    // begun by '#' starts a comment.
    if (line[i] == '#') {
      // The test takes everything up to the next blank, so #ff0000 is a word while #ff00000 starts
      // a comment.
      const size_t end = line.find_first_of(" \t", i);
      if (!isHexColour(std::string_view(line).substr(i, end == std::string::npos ? std::string::npos : end - i)))
        break;
    }
    std::string word;
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) throw ScriptError("a quote is not closed");
      words.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    // Blanks inside parentheses belong to the word, so rgb(1, 0, 0) stays whole. A stray closing
    // parenthesis takes the depth below zero, which ends the word at the next blank and is refused
    // as well.
    int depth = 0;
    while (i < line.size() && (depth > 0 || !std::isspace(static_cast<unsigned char>(line[i])))) {
      if (line[i] == '(') ++depth;
      if (line[i] == ')') --depth;
      word += line[i++];
    }
    if (depth != 0) throw ScriptError("a parenthesis is not closed in '" + word + "'");
    words.push_back(word);
  }
  return words;
}

bool isHexColour(std::string_view word) {
  return word.size() == 7 && word[0] == '#' &&
         std::all_of(word.begin() + 1, word.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

double toNumber(const std::string& word, const char* what) {
  const char* begin = word.c_str();
  char* end = nullptr;
  // strtod sets errno but never clears it, so an old ERANGE would make "inf" pass for an overflow.
  errno = 0;
  const double value = std::strtod(begin, &end);
  // A word that overflows is a number too large; "inf" or "nan" is no number.
  if (word.empty() || *end != '\0' || (!std::isfinite(value) && errno != ERANGE))
    throw ScriptError(std::string("expected ") + what + ", found '" + word + "'");
  // The value must fit AIReal even though the double is returned, so callers can narrow it later.
  finiteOrRefuse(std::isfinite(AIReal(value)), std::string(what) + " '" + word + "'");
  return value;
}

AIReal toReal(const std::string& word, const char* what) { return AIReal(toNumber(word, what)); }

// Accepts 3.0 and 1e2 but not 2.5. The range is tested while the value is still a double, so the
// cast to int cannot overflow.
int wholeNumber(const std::string& word, const char* what, int low, int high) {
  const double v = toNumber(word, what);
  if (v != std::floor(v) || v < low || v > high)
    throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high) + ", not " + word);
  return int(v);
}

double numberFrom(const std::string& word, const char* what, double low, double high) {
  const double v = toNumber(word, what);
  if (v < low || v > high)
    throw ScriptError(std::string(what) + " must be a number from " + shortest(low) + " to " + shortest(high) +
                      ", not " + word);
  return v;
}

void finiteOrRefuse(bool finite, const std::string& what) {
  if (!finite) throw ScriptError(what + " lies past the largest real of this build");
}

}  // namespace kxscript
