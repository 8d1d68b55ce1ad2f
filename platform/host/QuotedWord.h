// A word from outside (a file, a script) as a refusal quotes it: short and
// whole whatever its bytes, so that a hostile word costs the message a few
// dozen bytes and cannot cut it (a NUL) or steer a terminal (a control).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kxhost {

// At most this many bytes of the quote are the word's own text.
inline constexpr size_t kQuotedWordBytes = 40;

// 'word' in single quotes: controls (C0, DEL, C1) and bytes that are no
// UTF-8 written as \xNN, a backslash as \\; a longer word cut at a character
// and said so: 'abc...' (200000 bytes).
std::string quotedWord(std::string_view word);
// The same with at most most bytes of the word's own text.
std::string quotedWord(std::string_view word, size_t most);

}  // namespace kxhost
