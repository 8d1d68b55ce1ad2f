// The sign a save in place puts on the file it writes, as an extended
// attribute, before it cuts the file, and takes off once the file is whole
// again: every name of the file, every home and every user sees it. It holds
// a random token the journal holds too, the user who saved, the file it
// belongs to (its number and, where the file system keeps one, its birth; a
// copy that kept the sign is another file), the journal's own name and,
// where there is room, the folder it lay in. Wherever the journal is found,
// beside the file, in the home or in that folder, the token decides. Used by
// the save's own files alone.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "FileSaveIdentity.h"

namespace kxhost::filesave {

struct Sign {
  // kTokenBytes random bytes as hexadecimal digits.
  std::string token;
  uid_t user = 0;
  // The file's number and birth; a sign of the first kind names no file.
  bool namesFile = false;
  FileIdentity file;
  // The journal's own name, and the folder it lay in, or nothing where the
  // sign had no room for it.
  std::string journalName;
  std::filesystem::path journalFolder;
};

inline constexpr size_t kTokenBytes = 16;

// What a file's sign was found to be.
enum class SignState {
  // No save of the file is unfinished.
  none,
  found,
  // The file system keeps no extended attributes: journals are judged
  // without a sign (FileSave.h).
  unkept,
  // The sign could not be read (a file this user may not read): nothing is
  // known of it.
  unknown,
};

struct SignSeen {
  SignState state = SignState::none;
  // Found: whether it reads as a sign, and what it holds.
  bool reads = false;
  Sign sign;
  // Found: its bytes as they were, to be put back as they were.
  std::string text;
};

SignSeen signOf(int fd);
// Whether the sign belongs to the file: a sign copied with the file's bytes
// to another file does not. A sign of the first kind is taken as the file's,
// its journal's tag telling.
bool signOfFile(const Sign& sign, const FileIdentity& file);
// 0, ENOTSUP where the file system keeps no extended attributes or has no
// room for the sign even without its folder, or the reason.
int signPut(int fd, const Sign& sign);
// The sign found, put back as it was: its text, or none.
int signRestored(int fd, const SignSeen& found);
// 0, or the reason; a file without the sign has nothing to take off.
int signTakenOff(int fd);

}  // namespace kxhost::filesave
