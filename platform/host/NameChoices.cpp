#include "NameChoices.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kxhost {
namespace {

std::string lower(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// How many single-letter edits turn a into b: a letter added, dropped or
// changed, or two neighbours swapped ("rbg" for "rgb"). Three rows of the
// table at a time, as a swap looks two back.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> twoBack(b.size() + 1), back(b.size() + 1), row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) back[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      row[j] = std::min({back[j] + 1, row[j - 1] + 1, back[j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], twoBack[j - 2] + 1);
    }
    std::swap(twoBack, back);
    std::swap(back, row);
  }
  return back[b.size()];
}

bool needsQuotes(const std::string& name) {
  return name.empty() || name.find_first_of(" \t\"#,") != std::string::npos;
}

}  // namespace

std::string nearestName(const std::string& word, const std::vector<std::string>& names) {
  const std::string folded = lower(word);
  if (folded.empty()) return "";
  std::string nearest;
  // A quarter of the word's letters may be wrong, at least one, never all.
  size_t best = std::min(std::max<size_t>(1, folded.size() / 4), folded.size() - 1) + 1;
  // Names differing in length by as many edits as allowed cannot be near, and
  // a word longer than every name is held by none: a long word costs nothing.
  size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  if (folded.size() >= longest + best) return "";
  for (const std::string& name : names) {
    if ((folded.size() > name.size() ? folded.size() - name.size() : name.size() - folded.size()) >= best) continue;
    if (const size_t d = editDistance(folded, lower(name)); d < best) {
      best = d;
      nearest = name;
    }
  }
  if (!nearest.empty()) return nearest;
  std::vector<std::string> holding;
  for (const std::string& name : names)
    if (lower(name).find(folded) != std::string::npos &&
        std::find(holding.begin(), holding.end(), name) == holding.end())
      holding.push_back(name);
  return holding.size() == 1 ? holding[0] : "";
}

std::string scriptNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names)
    text += (text.empty() ? "" : ", ") + (needsQuotes(name) ? "\"" + name + "\"" : name);
  return text;
}

std::string refusalWithNames(const std::string& refusal, const std::string& word,
                             const std::vector<std::string>& names, const std::string& listed,
                             const std::string& none, const std::vector<std::string>& alsoNaming) {
  if (names.empty()) return refusal + " (" + none + ")";
  std::vector<std::string> naming = names;
  naming.insert(naming.end(), alsoNaming.begin(), alsoNaming.end());
  const std::string near = nearestName(word, naming);
  return refusal + " (" + (near.empty() || near == word ? "" : "did you mean '" + near + "'? ") + listed + ": " +
         scriptNames(names) + ")";
}

}  // namespace kxhost
