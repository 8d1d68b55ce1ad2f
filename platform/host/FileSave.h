// A file the host writes replaces the file there whole or not at all: the
// text goes to a new file beside it (".NAME.XXXXXX", made for this save alone),
// which gets the earlier file's permissions, is flushed to the disk and renamed
// over it, the folder flushed after. A save that fails removes the new file and
// leaves the earlier one byte for byte; one killed half-way leaves the earlier
// file too, and the new file's remains beside it under that name. A symbolic
// link is saved through to the file it names and stays a link. A file the user
// may not write is not replaced, and a device or a pipe, which no file can
// replace, is written as it is.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "AIErrors.h"
#include "TextOut.h"

namespace kxhost {

// kFileNotFoundErr when the file's folder is missing or the file is one, else
// kIOErr, with the reason a person reads: the system's ("No space left on
// device", "File too large", "Permission denied"), or the bound passed.
struct [[nodiscard]] SaveAnswer {
  AIErr err = kNoErr;
  std::string reason;
  // Where only the code matters, the answer is its code.
  operator AIErr() const { return err; }
};

// Whether a save waits until the new file and its name are on the disk. An
// unflushed save still replaces the file whole, but a crash of the system may
// lose it: it is meant for tests that do not check what reaches the disk.
enum class Durability { flushed, unflushed };

// The file written as write makes its text, at most maxBytes of it: past them
// the save is refused with tooLarge and the size reached and the bound.
SaveAnswer saveFile(const std::filesystem::path& file, const std::function<void(TextOut&)>& write,
                    uint64_t maxBytes = std::numeric_limits<uint64_t>::max(), std::string_view tooLarge = {},
                    Durability durability = Durability::flushed);

}  // namespace kxhost
