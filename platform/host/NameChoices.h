// What a refusal of a name says: the names that would have been taken, as a
// script writes them, and the one nearest to the word given when it is close
// enough to be the one meant.
#pragma once
#include <string>
#include <vector>

namespace kxhost {

// The name a misspelt word most likely meant: the nearest by single-letter
// edits, case ignored, when at most a quarter of its letters (one at least,
// never all) are wrong; else the one name that holds the word ("Warp" in
// "KALDORIX5: Warp Tool"); else empty.
std::string nearestName(const std::string& word, const std::vector<std::string>& names);
// The names as a script line gives them, separated by commas: quoted when
// they hold a blank, a quote, a '#' or a comma.
std::string scriptNames(const std::vector<std::string>& names);
// The refusal completed: "REFUSAL (did you mean 'X'? LISTED: a, b)", or with
// NONE in the brackets when there are no names. The hint is looked for among
// the names and the other words that name them too (a menu item's text).
std::string refusalWithNames(const std::string& refusal, const std::string& word,
                             const std::vector<std::string>& names, const std::string& listed,
                             const std::string& none, const std::vector<std::string>& alsoNaming = {});

}  // namespace kxhost
