// The words of a script line: separated by blanks, "quoted" words may hold
// blanks, a word with parentheses runs to its closing one, and # starts a
// comment outside quotes.
#pragma once
#include <string>

#include "AITypes.h"
#include <vector>

namespace kxscript {

// Throws ScriptError for an unclosed quote or parenthesis.
std::vector<std::string> tokenize(const std::string& line);
// A number, or ScriptError naming what was expected.
double toNumber(const std::string& word, const char* what);
// A number that is finite as a real of this build (the CS6 build's reals are
// single precision), or ScriptError: the host stores no other.
AIReal toReal(const std::string& word, const char* what);
// ScriptError unless the real of this build is finite: what is computed from
// the script's numbers (a shape's points, a placement) lies past the largest.
void finiteOrRefuse(bool finite, const std::string& what);

}  // namespace kxscript
