// The host's preferences: typed values under "prefix/key", loaded from and saved
// to one text file so that they survive a restart of the host. The file is
// written only when a value changes, so a session that changes none writes
// nothing. Its reader and its writer share one bound on its size, past which
// it is not read (a device that never ends at its name) or written. It is its
// user's alone (HomeFolder.h): made so, and closed to others at the start
// where an earlier version left it open.
//
// A file that is there but cannot be read (a save of it in progress or
// unfinished, a permission, a failure of the disk) is never rewritten from
// what was read of it: the values put are kept in memory, and written with
// the file's own once a later put, whatever its value, can read it.
//
// The file ends with an end line its writer always writes, so that a save of
// it cut at a line break does not read whole, and its journal goes back even
// where the file keeps no sign of the save; a file an earlier version wrote,
// without it, reads as it did.
//
// A save of it that did not finish and whose journal is found nowhere leaves
// nothing to put back, and the preferences always have a way out: the file is
// read as it is where it reads whole (empty, or every line ends with its line
// break and gives a value: its key, a tab, a type letter, a tab and a value of
// that type). Where it does not, its bytes are first kept aside beside it
// (FileKeptAside.h), and the user told where; then the lines that end with
// their line break and parse are read. Either way the next put writes the file
// anew, which clears the sign of that save. Bytes kept aside by a start killed
// before that put are found again by the next, not kept twice. Where they
// cannot be kept aside, or any other save did not finish (another user's), the
// file stays unread.
#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "AITypes.h"
#include "filesave/FileSave.h"

namespace kxhost {

class Preferences {
 public:
  using Value = std::variant<int32_t, double, AIPoint>;

  explicit Preferences(std::filesystem::path file, Durability durability = Durability::flushed,
                       std::chrono::milliseconds wait = SaveOptions{}.lockWait);

  template <typename T>
  std::optional<T> get(const std::string& prefix, const std::string& key) const {
    auto it = values_.find(prefix + "/" + key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  // Stores and writes the file at once, replacing it whole (FileSave.h): a
  // crash of the host keeps what was put. When the write fails the value is
  // kept all the same, the file as it was, and the next put writes it again.
  // A value the file already holds writes nothing. A put that reads the file
  // again tells in its answer's putBack what that read found of a save that
  // did not finish, as a save does; each such notice is told once.
  SaveAnswer put(const std::string& prefix, const std::string& key, Value value);

  const std::filesystem::path& file() const { return file_; }
  // What the user is told of a save of the file that did not finish, found
  // by the load (its earlier preferences put back, or not); empty when none.
  const std::string& putBack() const { return putBack_; }
  // The kept journals putBack says, marked told once it is shown
  // (noticeShown).
  const std::vector<JournalSaid>& said() const { return said_; }
  // Why the file is there but could not be read, and so is left as it is;
  // empty when it was read, or is not there.
  const std::string& unreadable() const { return unreadable_; }

 private:
  // The file's values, or why it could not be read.
  struct Loaded {
    std::map<std::string, Value> values;
    // What the open said of a save that did not finish, and what the user is
    // told of it.
    std::string found;
    std::string putBack;
    std::vector<JournalSaid> said;
    std::string unreadable;
    // Taken as it is, to be written anew by the next put: read over the sign
    // of a save that did not finish, or its bytes kept aside.
    bool asItIs = false;
  };
  Loaded load(const SaveOptions& options) const;
  SaveAnswer save() const;
  SaveOptions saveOptions() const;
  // A notice of an unfinished save found by an open or a save: what is
  // told of it, empty where it was told already.
  std::string untold(const std::string& found, std::string notice);

  std::filesystem::path file_;
  Durability durability_;
  std::chrono::milliseconds wait_;
  std::map<std::string, Value> values_;
  // A value put is not in the file: the last write failed, the file could not
  // be read when it was put, or it was taken as it is (Loaded::asItIs).
  bool unsaved_ = false;
  std::string putBack_;
  std::vector<JournalSaid> said_;
  // Why the file could not be read; empty once it has been.
  std::string unreadable_;
  // The last notice of an unfinished save the user was told, as the open or
  // save gave it.
  std::string told_;
};

}  // namespace kxhost
