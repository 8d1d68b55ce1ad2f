// A file the host writes over another stays the file it was to the user, and
// is either the earlier file byte for byte or the new one whole, whatever
// stops the save: a failure, a kill, a second save of the same file.
// One save of a file at a time: a save holds the file's lock from its first
// write to its last, and a second save, or an open, waits for it (for
// lockWait; past it the second is refused and writes nothing).
// Where the new file can be that file (a regular file of one link, whose owner
// and group it can be given, in a folder the user may write), the text goes to
// a new file beside it (".NAME.kxhost-new", a name the host alone makes, with
// NAME cut short and marked by a check of the whole where the whole would pass
// the system's bound on a name), locked while it is written, which gets the
// earlier file's permissions, owner and group, is flushed to the disk and
// renamed over it, the folder flushed after. Elsewhere (other hard links, an
// owner or group it cannot be given, a folder the user may not write) the save
// keeps a journal: the earlier bytes are copied and reach the disk first
// (FileSaveJournal.h: beside the file, or in the folder the caller names where
// its own folder cannot be written), the file is written in place, and a
// failure puts them back; the copy goes once the file is written.
// A save that fails leaves the earlier file byte for byte and no file of its
// own. What a killed save leaves is found by its exact names, never by listing
// a folder: the next open or save of that file removes its new file, or puts
// the earlier document back from a whole journal and says so, once.
// A symbolic link is saved through to the file it names and stays a link. A
// file the user may not write is not replaced, and a device or a pipe, which
// no file can replace, is written as it is.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "AIErrors.h"
#include "TextOut.h"

namespace kxhost {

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
  // Where only the code matters, the answer is its code.
  operator AIErr() const { return err; }
};

// Whether a save waits until the new file and its name are on the disk. An
// unflushed save still replaces the file whole, but a crash of the system may
// lose it: it is meant for tests that do not check what reaches the disk.
enum class Durability { flushed, unflushed };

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
  // How long a save or an open waits for a save of the same file to end.
  std::chrono::milliseconds lockWait = std::chrono::seconds(60);
};

// The file written as write makes its text.
SaveAnswer saveFile(const std::filesystem::path& file, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options = {});

// A saved file opened to be read, after any save of it in progress: what a
// killed save left put right first (its earlier document put back, what the
// user is told of it in putBack). The descriptor, whose caller closes it,
// holds the file's lock, so no save writes the file while it is read.
struct SavedFileOpened {
  int fd = -1;
  std::string putBack;
};
// Throws FileReadError with the reason a person reads.
SavedFileOpened openSavedFile(const std::filesystem::path& file, const SaveOptions& options);

// The steps of a save, each reached once the step is done, for tests that stop
// a save at each one; nothing is done at them unless a test sets the hook.
enum class SaveStep {
  newFileMade,
  newFileWritten,
  renamed,
  journalMade,
  journalWritten,
  fileEmptied,
  fileWritten,
  journalRemoved,
};
extern void (*saveStepReached)(SaveStep);

}  // namespace kxhost
