// An alert as a person reads it, on one line. The plug-in's error alerts end
// in a line holding their code, as a number (4294967188) or four characters
// (PARM); that code is named as codeText names it.
#pragma once
#include <optional>
#include <string>

#include "AITypes.h"
#include "ScriptedUser.h"

namespace kxhost {

// A code as a word: a number (4294967188 or -108) or four printable
// characters (PARM); nothing for any other word, one that begins with a digit
// or a minus sign and is no number included.
std::optional<AIErr> codeOfWord(const std::string& word);
// The code on an error alert's last line; nothing when that line holds none.
std::optional<AIErr> alertCode(const std::string& text);
// "error alert -108 (out of memory): The filter cannot ...",
// "message alert: ...", "question: ...".
std::string alertText(const ShownAlert& alert);

}  // namespace kxhost
