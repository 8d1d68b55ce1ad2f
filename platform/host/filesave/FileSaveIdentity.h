// What tells a file from a later one that takes its number, and a file a
// save of this user's may trust. Used by the save's own files alone, and by
// the home's write check and the preferences kept aside for their leftovers.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

namespace kxhost::filesave {

// Whether the file (as fstat or lstat gives it) is a regular file of one link
// that this user made and nobody else may open: a file a save of this user's
// made for itself, and may trust.
bool ownPrivateFile(const struct stat& info);

// Whether path names a file of this user's that something of this user's
// made under its own exact name and a kill may have left: a regular file of
// one link, never followed through a link.
bool ownLeftover(const std::filesystem::path& path);

// What tells a file from a later one that takes its number: its device,
// number and, where the file system keeps them, its birth time and the
// generation the file system gave the number.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t number = 0;
  int64_t bornSeconds = 0;
  uint32_t bornNanoseconds = 0;
  bool born = false;
  uint64_t generation = 0;
  bool generationKept = false;
  bool operator==(const FileIdentity&) const = default;
};
// 0, or the reason.
int identityOf(int fd, FileIdentity& identity);

// Whether the identity recorded is file's: its number, birth and generation,
// not its device, which a disk mounted elsewhere changes.
bool sameFile(const FileIdentity& recorded, const FileIdentity& file);

}  // namespace kxhost::filesave
