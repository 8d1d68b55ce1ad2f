// The words of the document's records: integers in decimal, reals as
// hexadecimal floating point (read back bit for bit), texts as "s:" and their
// bytes, those that could break a line, a word or the file's XML escaped as
// %XX.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "AITypes.h"

namespace kxhost::docfile {

// Each appends its word to out. A real is written as C's "%a" writes the
// double of its value.
void appendReal(std::string& out, AIReal value);
void appendInteger(std::string& out, int64_t value);
void appendText(std::string& out, std::string_view text);
void appendBytes(std::string& out, std::string_view bytes);  // hexadecimal, "x:" first

// Each answers false for a word that is not one of its kind (a real that
// does not fit the build's real type included).
bool readReal(std::string_view word, AIReal& value);
bool readText(std::string_view word, std::string& text);
bool readBytes(std::string_view word, std::string& bytes);
bool readInteger(std::string_view word, int64_t low, int64_t high, int64_t& value);

}  // namespace kxhost::docfile
