// What a killed save left, put right by the next open or save of the file
// under its exclusive lock (FileSave.h): the new file removed, the earlier
// document put back from a journal the sign trusts (or, where the file
// system keeps no sign, that records this file), a stale journal discarded,
// and what the user is told of it. Used by FileSave.cpp alone.
#pragma once
#include <filesystem>
#include <string>

#include "FileSave.h"
#include "FileSaveParts.h"

namespace kxhost::filesave {

struct Settling {
  SaveAnswer answer;
  // Whether the file system keeps the sign.
  bool signKept = true;
  // A sign found whose journal this user cannot put back: the file may hold
  // what that save left.
  bool unsettled = false;
};

// Under the file's exclusive lock on target, what a save of it that did not
// finish left put right; named is the name the caller gave, file the one its
// links lead to.
Settling settled(int target, const std::filesystem::path& named, const std::filesystem::path& file,
                 const SaveOptions& options, Locking& locking);

// What the user is told of an unfinished save whose earlier bytes this user
// cannot put back, the journal's refusal after its path.
std::string unsettledNotice(const std::filesystem::path& named, const std::filesystem::path& journal,
                            const std::string& refusal);

}  // namespace kxhost::filesave
