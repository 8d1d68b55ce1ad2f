// The words of a script line: separated by blanks, "quoted" words may hold
// blanks, a word with parentheses runs to its closing one, and # starts a
// comment outside quotes.
#pragma once
#include <string>
#include <vector>

namespace kxscript {

// Throws ScriptError for an unclosed quote or parenthesis.
std::vector<std::string> tokenize(const std::string& line);
// A number, or ScriptError naming what was expected.
double toNumber(const std::string& word, const char* what);

}  // namespace kxscript
