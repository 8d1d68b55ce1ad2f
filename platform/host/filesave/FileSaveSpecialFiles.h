// A name that holds a device or a pipe, which no file can replace: a save
// writes it as it is, and an open reads it as it is. Neither waits for the
// other end of a pipe: one that nothing reads is refused at once by a save,
// one that nothing writes to by an open, each saying so; with its other end
// there, a pipe is written or read as a device is. A file or a link put at
// the name meanwhile is neither written nor read here. Used by the save's own
// files alone.
#pragma once
#include <filesystem>
#include <functional>

#include "FileSaveKinds.h"

namespace kxhost::filesave {

// The device or pipe at file, written by write through the descriptor given.
SaveAnswer writtenAsItIs(const std::filesystem::path& file, const std::function<SaveAnswer(int fd)>& write);

// The device or pipe at file (or a folder, which its reader refuses), opened
// to be read: a descriptor its caller closes. Throws FileReadError with the
// reason a person reads.
int openedAsItIs(const std::filesystem::path& file);

}  // namespace kxhost::filesave
