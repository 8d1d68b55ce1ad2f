// The kinds a save's jobs share with those who call it: its answer and
// options, how far it flushes, its steps and what tests take away from the
// file system.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AIErrors.h"

namespace kxhost {

// Whether a save waits until the new file and its name are on the disk. An
// unflushed save still replaces the file whole, but a crash of the system may
// lose it: it is meant for tests that do not check what reaches the disk.
enum class Durability { flushed, unflushed };

// What tests take away from the file system, to see a save where it keeps no
// locks, no extended attributes (none read, or none set: a file system may
// read none and refuse to set one, or the other way round), no birth times,
// no generations, or where it refuses the setuid, setgid and sticky bits.
struct FileSystemWithout {
  bool locks = false;
  bool attributesRead = false;
  bool attributesSet = false;
  bool birthTimes = false;
  bool generations = false;
  bool specialModeBits = false;
};
extern FileSystemWithout fileSystemWithout;

// A journal kept over a file that reads whole without it, as a notice says
// it, found again by where it lies and its save's token: marked told (said no
// more, and removed by this user's next save of the file's name that
// finishes) only once the notice has reached the user (noticeShown), so that
// a process ended before has a later open or save say it again.
struct JournalSaid {
  std::filesystem::path path;
  std::string token;
};

// kFileNotFoundErr when the file's folder is missing or the file is one, else
// kIOErr, with the reason a person reads: the system's ("No space left on
// device", "File too large", "Permission denied"), or the bound passed; where
// the file was written in place, what became of the earlier bytes after it.
struct [[nodiscard]] SaveAnswer {
  SaveAnswer(AIErr err = kNoErr, std::string reason = {}) : err(err), reason(std::move(reason)) {}

  AIErr err;
  std::string reason;
  // A save that is done, the new file in place, whose last step failed (its
  // folder could not be flushed): what the user is told, the save not failed.
  std::string warning;
  // A save of the file that did not finish, whose earlier document this save
  // found and put back first: what the user is told of it.
  std::string putBack;
  // The kept journals putBack says, to be marked told once it is shown.
  std::vector<JournalSaid> said;
  // Where only the code matters, the answer is its code.
  operator AIErr() const { return err; }
};

struct SaveOptions {
  // At most maxBytes of text: past them the save is refused with tooLarge and
  // the size reached and the bound.
  uint64_t maxBytes = std::numeric_limits<uint64_t>::max();
  std::string_view tooLarge = {};
  // Where the journal of a file whose folder the user cannot write is kept
  // while the file is written in place, and looked for when it is opened or
  // saved; without it such a file is not saved.
  std::filesystem::path asideFolder = {};
  Durability durability = Durability::flushed;
  // How long a save or an open waits for a save of the same file to end, and
  // for a pipe's other end to read or write.
  std::chrono::milliseconds lockWait = std::chrono::seconds(60);
  // The kind's own rule on whether the file open at fd reads whole, read
  // without moving its offset (pread); false only where it is known to be
  // cut short. None: every file reads whole, so a journal without its sign
  // never goes back into it (FileSave.h).
  std::function<bool(int fd)> readsWhole = {};
};

// The steps of a save, each reached once the step is done, for tests that stop
// a save at each one; nothing is done at them unless a test sets the hook.
enum class SaveStep {
  // The name followed through its links, what stands at the end not yet
  // opened; reached by an open too.
  nameFollowed,
  // Made, before the save holds its lock.
  newFileOpened,
  newFileMade,
  newFileWritten,
  renamed,
  journalMade,
  journalWritten,
  fileEmptied,
  fileWritten,
  // The sign off the written file, where it took one; its journal still there.
  signTakenOff,
  journalRemoved,
};
extern void (*saveStepReached)(SaveStep);


}  // namespace kxhost
