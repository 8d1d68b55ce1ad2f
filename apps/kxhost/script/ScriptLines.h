// A script line as the runner takes it.
#pragma once
#include <string>
#include <vector>

namespace kxscript {

// The words of the line of that number (from 1): a UTF-8 byte-order mark
// that begins the script and a closing carriage return are dropped, a tab is
// a blank; ScriptError for bytes that are not UTF-8 text and for any other
// control byte, at its column (in characters), and as tokenize throws.
std::vector<std::string> lineWords(std::string line, int number);

}  // namespace kxscript
