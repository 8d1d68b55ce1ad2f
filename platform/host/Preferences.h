// The host's preferences: typed values under "prefix/key", loaded from and saved
// to one text file so that they survive a restart of the host. The file is
// written only when a value changes, so a session that changes none writes
// nothing. A file that is there but cannot be read (a save of it in progress
// or unfinished, a permission, a failure of the disk) is never rewritten from
// what was read of it: the values put are kept in memory, and written with
// the file's own once a later put can read it.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "AITypes.h"
#include "filesave/FileSave.h"

namespace kxhost {

class Preferences {
 public:
  using Value = std::variant<int32_t, double, AIPoint>;

  explicit Preferences(std::filesystem::path file, Durability durability = Durability::flushed);

  template <typename T>
  std::optional<T> get(const std::string& prefix, const std::string& key) const {
    auto it = values_.find(prefix + "/" + key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  // Stores and writes the file at once, replacing it whole (FileSave.h): a
  // crash of the host keeps what was put. When the write fails the value is
  // kept all the same, the file as it was, and the next put writes it again.
  // A value the file already holds writes nothing.
  SaveAnswer put(const std::string& prefix, const std::string& key, Value value);

  const std::filesystem::path& file() const { return file_; }
  // What the user is told of a save of the file that did not finish, whose
  // earlier preferences the load put back; empty when none.
  const std::string& putBack() const { return putBack_; }
  // Why the file is there but could not be read, and so is left as it is;
  // empty when it was read, or is not there.
  const std::string& unreadable() const { return unreadable_; }

 private:
  // The file's values, or why it could not be read.
  struct Loaded {
    std::map<std::string, Value> values;
    std::string putBack;
    std::string unreadable;
  };
  Loaded load(const SaveOptions& options) const;
  SaveAnswer save() const;
  SaveOptions saveOptions() const;

  std::filesystem::path file_;
  Durability durability_;
  std::map<std::string, Value> values_;
  // A value put is not in the file: the last write failed.
  bool unsaved_ = false;
  std::string putBack_;
  // Why the file could not be read; empty once it has been.
  std::string unreadable_;
};

}  // namespace kxhost
