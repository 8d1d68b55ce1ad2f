#include "Preferences.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace kxhost {

// One line a value: the full key, a tab, a type letter, a tab, the value.
// A line that does not parse is skipped; the rest of the file still loads.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { load(); }

void Preferences::load() {
  std::ifstream in(file_);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key, type;
    if (!std::getline(fields, key, '\t') || !std::getline(fields, type, '\t')) continue;
    if (type == "i") {
      int32_t v;
      if (fields >> v) values_[key] = v;
    } else if (type == "r") {
      double v;
      if (fields >> v) values_[key] = v;
    } else if (type == "p") {
      AIPoint p;
      if (fields >> p.h >> p.v) values_[key] = p;
    }
  }
}

SaveAnswer Preferences::put(const std::string& prefix, const std::string& key, Value value) {
  values_[prefix + "/" + key] = value;
  return save();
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
  // The host's home, above its preferences folder, keeps the earlier bytes
  // where that folder cannot be written.
  return saveFile(file_, [&out](TextOut& file) { file << out.view(); },
                  {.asideFolder = file_.parent_path().parent_path()});
}

}  // namespace kxhost
