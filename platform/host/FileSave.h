// A file the host writes over another stays the file it was to the user, and
// is either the earlier file byte for byte or the new one whole.
// Where the new file can be that file (a regular file of one link, whose owner
// and group it can be given, in a folder the user may write), the text goes to
// a new file beside it (".NAME.XXXXXX", NAME cut short where the whole would
// pass the system's bound on a name), made for this save alone and locked while
// it is written, which gets the earlier file's permissions, owner and group, is
// flushed to the disk and renamed over it, the folder flushed after. Elsewhere
// (other hard links, an owner or group it cannot be given, a folder the user
// may not write) the earlier bytes are copied aside and flushed first
// (".NAME.earlier-XXXXXX" beside it, or in the folder the caller names where
// its own folder cannot be written), the file is written in place, and a
// failure puts them back; the copy goes once the save is done.
// A save that fails leaves the earlier file byte for byte and no file of its
// own. One killed half-way leaves the earlier file too, and its new file beside
// it, which the next save of that file removes (never one a running save still
// holds); one killed while it writes in place leaves the earlier bytes in the
// copy aside. A symbolic link is saved through to the file it names and stays
// a link. A file the user may not write is not replaced, and a device or a
// pipe, which no file can replace, is written as it is.
#pragma once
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
  // Where the earlier bytes are kept while a file whose folder the user cannot
  // write is written in place; without it such a file is not saved.
  std::filesystem::path asideFolder = {};
  Durability durability = Durability::flushed;
};

// The file written as write makes its text.
SaveAnswer saveFile(const std::filesystem::path& file, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options = {});

}  // namespace kxhost
