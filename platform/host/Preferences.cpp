#include "Preferences.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "FileKeptAside.h"
#include "HomeFolder.h"
#include "filesave/FileText.h"

namespace kxhost {

namespace {

// Far past what the host and its plug-in put.
constexpr uint64_t kMaxPreferencesBytes = uint64_t(1) << 20;
constexpr std::string_view kPreferencesTooLarge = "the preferences are larger than 1 MiB";

// The last line the writer writes, after the values, and the reader expects
// there: a file cut at a line break lacks it. A file an earlier version
// wrote, without it, reads as it did.
constexpr std::string_view kEndLine = "end";

// Whether the preferences open at fd read whole, as their saves judge it: a
// file that ends with the end line, or cannot be read.
bool preferencesReadWhole(int fd) { return fileHolds(fd, std::string(kEndLine) + "\n", true).value_or(true); }

// One line a value: the full key, a tab, a type letter, a tab, the value;
// nothing where the line does not parse.
std::optional<std::pair<std::string, Preferences::Value>> parsedLine(const std::string& line) {
  std::istringstream fields(line);
  std::string key, type;
  if (!std::getline(fields, key, '\t') || !std::getline(fields, type, '\t')) return std::nullopt;
  if (type == "i") {
    int32_t v;
    if (fields >> v) return {{key, v}};
  } else if (type == "r") {
    double v;
    if (fields >> v) return {{key, v}};
  } else if (type == "p") {
    AIPoint p;
    if (fields >> p.h >> p.v) return {{key, p}};
  }
  return std::nullopt;
}

// The values of the lines that parse, and whether every line did.
struct ParsedText {
  std::map<std::string, Preferences::Value> values;
  bool whole = true;
};

ParsedText parsedText(std::string_view text) {
  ParsedText parsed;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    if (line == kEndLine && in.peek() == std::char_traits<char>::eof()) break;
    if (auto value = parsedLine(line))
      parsed.values[value->first] = value->second;
    else
      parsed.whole = false;
  }
  return parsed;
}

bool samePreference(const Preferences::Value& a, const Preferences::Value& b) {
  if (a.index() != b.index()) return false;
  return std::visit(
      [&b](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, AIPoint>)
          return x.h == y.h && x.v == y.v;
        else
          return x == y;
      },
      a);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, Durability durability, std::chrono::milliseconds wait)
    : file_(std::move(file)), durability_(durability), wait_(wait) {
  keptPrivate(file_);
  Loaded loaded = load(saveOptions());
  values_ = std::move(loaded.values);
  told_ = std::move(loaded.found);
  putBack_ = std::move(loaded.putBack);
  said_ = std::move(loaded.said);
  unreadable_ = std::move(loaded.unreadable);
  unsaved_ = loaded.asItIs;
}

// The host's home, above its preferences folder, keeps the journal where that
// folder cannot be written.
SaveOptions Preferences::saveOptions() const {
  return {.maxBytes = kMaxPreferencesBytes,
          .tooLarge = kPreferencesTooLarge,
          .asideFolder = file_.parent_path().parent_path(),
          .durability = durability_,
          .lockWait = wait_,
          .readsWhole = preferencesReadWhole};
}

// A file that is not there holds no preferences; one that is there but
// cannot be read says why. A line that does not parse is skipped, and the
// rest of the file still loads. A file read over the sign of an unfinished
// save whose journal is gone is taken as it is where it reads whole; where
// it does not, its bytes are kept aside first, while the lock is held, and
// only its lines that end with their line break are taken, as they are from
// any file whose bytes are kept aside already.
Preferences::Loaded Preferences::load(const SaveOptions& options) const {
  Loaded loaded;
  ParsedText parsed;
  bool whole = true;
  FileKeptAside aside;
  struct stat info {};
  if (::stat(file_.c_str(), &info) != 0 && errno == ENOENT) return loaded;
  try {
    SavedFileOpened opened = openSavedFile(file_, options);
    loaded.found = std::move(opened.putBack);
    loaded.said = std::move(opened.said);
    FileChunks in(opened.fd, opened.bound);
    const std::string text = readFileText(in, kMaxPreferencesBytes, std::string(kPreferencesTooLarge));
    if (opened.unsettled) loaded.unreadable = "a save of it did not finish";
    loaded.asItIs = opened.unsettled && opened.journalNotFound;
    const std::string_view lines = std::string_view(text).substr(0, text.rfind('\n') + 1);
    parsed = parsedText(lines);
    whole = parsed.whole && lines.size() == text.size();
    if (!whole && loaded.asItIs) aside = keptAside(file_, text, durability_);
    if (!whole && !opened.unsettled) {
      // Kept aside by a start killed before the file was written anew, and
      // put back since by the open, without the sign it was read over.
      aside.keptAs = keptCopyOf(file_, text);
      loaded.asItIs = !aside.keptAs.empty();
    }
    // A last line without its line break is taken too, unless the bytes are kept aside.
    if (!loaded.asItIs && lines.size() != text.size()) parsed = parsedText(text);
  } catch (const FileReadError& e) {
    loaded.unreadable = e.what();
  }
  loaded.putBack = loaded.found;
  if (!loaded.unreadable.empty() && !loaded.asItIs) return loaded;
  if (!whole && aside.keptAs.empty() && loaded.asItIs) {
    loaded.unreadable += ", and its bytes could not be kept aside: " + aside.reason;
    loaded.asItIs = false;
    return loaded;
  }
  loaded.values = std::move(parsed.values);
  if (!loaded.asItIs) return loaded;
  loaded.unreadable.clear();
  loaded.putBack += whole ? " The file reads whole, so its preferences are taken as they are and written again by "
                            "the next preference put."
                          : " The file does not read whole: its bytes are kept in '" + aside.keptAs.string() +
                                "', the values it still gives are taken, and the next preference put writes it anew.";
  return loaded;
}

std::string Preferences::untold(const std::string& found, std::string notice) {
  if (found.empty() || found == told_) return {};
  told_ = found;
  return notice;
}

SaveAnswer Preferences::put(const std::string& prefix, const std::string& key, Value value) {
  const auto [at, added] = values_.try_emplace(prefix + "/" + key, value);
  if (!added && samePreference(at->second, value) && !unsaved_) return {};
  at->second = value;
  // A put that cannot write keeps the value to be written by a later put.
  unsaved_ = true;
  std::string putBack;
  std::vector<JournalSaid> said;
  if (!unreadable_.empty()) {
    // Read again without waiting: a save of it in progress is left to end.
    SaveOptions now = saveOptions();
    now.lockWait = {};
    Loaded loaded = load(now);
    putBack = untold(loaded.found, std::move(loaded.putBack));
    if (!putBack.empty()) said = std::move(loaded.said);
    if (!loaded.unreadable.empty()) {
      SaveAnswer answer;
      answer.putBack = std::move(putBack);
      answer.said = std::move(said);
      return answer;
    }
    unreadable_.clear();
    values_.merge(loaded.values);
  }
  SaveAnswer answer = save();
  unsaved_ = answer.err != kNoErr;
  const std::string saved = untold(answer.putBack, answer.putBack);
  answer.putBack = putBack.empty() || saved.empty() ? putBack + saved : putBack + " " + saved;
  if (saved.empty()) answer.said.clear();
  answer.said.insert(answer.said.begin(), said.begin(), said.end());
  return answer;
}

SaveAnswer Preferences::save() const {
  if (const std::error_code error = privateFoldersMade(file_.parent_path())) return {kIOErr, error.message()};
  std::ostringstream out;
  out.precision(17);
  for (const auto& [key, value] : values_) {
    out << key << '\t';
    if (auto* i = std::get_if<int32_t>(&value)) out << "i\t" << *i;
    if (auto* r = std::get_if<double>(&value)) out << "r\t" << *r;
    if (auto* p = std::get_if<AIPoint>(&value)) out << "p\t" << p->h << ' ' << p->v;
    out << '\n';
  }
  out << kEndLine << '\n';
  SaveAnswer answer = saveFile(
      file_, [&out](TextOut& file) { file << out.view(); }, saveOptions());
  // A file made new takes the mode a plain open gives.
  if (!answer.err) keptPrivate(file_);
  return answer;
}

}  // namespace kxhost
