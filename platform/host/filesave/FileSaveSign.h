// The sign a save in place puts on the file it writes, as an extended
// attribute, before it cuts the file, and takes off once the file is whole
// again: every name of the file, every home and every user sees it. It holds
// a random token the journal holds too, the user who saved and where the
// journal lies, so that a journal goes back only into the file it was taken
// from, only while that save is unfinished. Used by the save's own files alone.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace kxhost::filesave {

struct Sign {
  // kTokenBytes random bytes as hexadecimal digits.
  std::string token;
  uid_t user = 0;
  std::filesystem::path journal;
};

inline constexpr size_t kTokenBytes = 16;

// What a file's sign was found to be.
enum class SignState {
  // No save of the file is unfinished.
  none,
  found,
  // The file system keeps no extended attributes: journals are trusted by
  // the identity of the file they record.
  unkept,
  // The sign could not be read (a file this user may not read): nothing is
  // known of it.
  unknown,
};

struct SignSeen {
  SignState state = SignState::none;
  // Found: what it holds; a sign that does not read as one holds no journal.
  Sign sign;
};

SignSeen signOf(int fd);
// 0, ENOTSUP where the file system keeps no extended attributes, or the reason.
int signPut(int fd, const Sign& sign);
// 0, or the reason; a file without the sign has nothing to take off.
int signTakenOff(int fd);

}  // namespace kxhost::filesave
