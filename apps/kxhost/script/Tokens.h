// The words of a script line: separated by blanks, "quoted" words may hold
// blanks, a word with parentheses runs to its closing one, and a word begun by
// # starts a comment outside quotes, unless the word is a colour #rrggbb.
#pragma once
#include <string>
#include <string_view>

#include "AITypes.h"
#include <vector>

namespace kxscript {

// Throws ScriptError for an unclosed quote or parenthesis.
std::vector<std::string> tokenize(const std::string& line);
// Whether the word is a colour written #rrggbb: six hexadecimal digits.
bool isHexColour(std::string_view word);
// Every number of a script, or ScriptError naming what was expected: it must
// be finite as a real of this build (the CS6 build's reals are single
// precision), since the host stores no other; one past the largest is refused
// by its value.
double toNumber(const std::string& word, const char* what);
// The same, as a real of this build.
AIReal toReal(const std::string& word, const char* what);
// A whole number from low to high, or ScriptError naming the range.
int wholeNumber(const std::string& word, const char* what, int low, int high);
// A number from low to high, fractions included, or ScriptError naming the
// range.
double numberFrom(const std::string& word, const char* what, double low, double high);
// ScriptError unless the real of this build is finite: what is computed from
// the script's numbers (a shape's points, a placement) lies past the largest.
void finiteOrRefuse(bool finite, const std::string& what);

}  // namespace kxscript
