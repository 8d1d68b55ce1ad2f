#include "Preferences.h"

#include <sys/stat.h>

#include <cerrno>
#include <limits>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "filesave/FileText.h"

namespace kxhost {

// One line a value: the full key, a tab, a type letter, a tab, the value.
// A line that does not parse is skipped; the rest of the file still loads.
Preferences::Preferences(std::filesystem::path file, Durability durability)
    : file_(std::move(file)), durability_(durability) {
  Loaded loaded = load(saveOptions());
  values_ = std::move(loaded.values);
  putBack_ = std::move(loaded.putBack);
  unreadable_ = std::move(loaded.unreadable);
}

// The host's home, above its preferences folder, keeps the journal where that
// folder cannot be written.
SaveOptions Preferences::saveOptions() const {
  return {.asideFolder = file_.parent_path().parent_path(), .durability = durability_};
}

// A file that is not there holds no preferences; one that is there but
// cannot be read says why.
Preferences::Loaded Preferences::load(const SaveOptions& options) const {
  Loaded loaded;
  std::string text;
  struct stat info {};
  if (::stat(file_.c_str(), &info) != 0 && errno == ENOENT) return loaded;
  try {
    SavedFileOpened opened = openSavedFile(file_, options);
    loaded.putBack = std::move(opened.putBack);
    FileChunks in(opened.fd);
    text = readFileText(in, std::numeric_limits<uint64_t>::max(), "");
    if (opened.unsettled) loaded.unreadable = "a save of it did not finish";
  } catch (const FileReadError& e) {
    loaded.unreadable = e.what();
  }
  if (!loaded.unreadable.empty()) return loaded;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key, type;
    if (!std::getline(fields, key, '\t') || !std::getline(fields, type, '\t')) continue;
    if (type == "i") {
      int32_t v;
      if (fields >> v) loaded.values[key] = v;
    } else if (type == "r") {
      double v;
      if (fields >> v) loaded.values[key] = v;
    } else if (type == "p") {
      AIPoint p;
      if (fields >> p.h >> p.v) loaded.values[key] = p;
    }
  }
  return loaded;
}

namespace {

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

SaveAnswer Preferences::put(const std::string& prefix, const std::string& key, Value value) {
  const auto [at, added] = values_.try_emplace(prefix + "/" + key, value);
  if (!added && samePreference(at->second, value) && !unsaved_) return {};
  at->second = value;
  if (!unreadable_.empty()) {
    // Read again without waiting: a save of it in progress is left to end.
    SaveOptions now = saveOptions();
    now.lockWait = {};
    Loaded loaded = load(now);
    if (!loaded.unreadable.empty()) return {};
    unreadable_.clear();
    values_.merge(loaded.values);
  }
  SaveAnswer answer = save();
  unsaved_ = answer.err != kNoErr;
  return answer;
}

SaveAnswer Preferences::save() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) return {kIOErr, error.message()};
  std::ostringstream out;
  out.precision(17);
  for (const auto& [key, value] : values_) {
    out << key << '\t';
    if (auto* i = std::get_if<int32_t>(&value)) out << "i\t" << *i;
    if (auto* r = std::get_if<double>(&value)) out << "r\t" << *r;
    if (auto* p = std::get_if<AIPoint>(&value)) out << "p\t" << p->h << ' ' << p->v;
    out << '\n';
  }
  return saveFile(
      file_, [&out](TextOut& file) { file << out.view(); }, saveOptions());
}

}  // namespace kxhost
