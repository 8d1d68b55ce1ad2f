// A name that holds a device or a pipe, which no file can replace: a save
// writes it as it is, and an open reads it as it is. Nothing waits on a
// pipe's other end past the lock's wait (SaveOptions::lockWait): one that
// nothing reads is refused at once by a save, one that nothing writes to by
// an open; a reader that stops reading for that long, or closes, fails the
// save, a writer that writes nothing for that long the open, each saying so.
// With its other end there, a pipe is written or read as a device is, its
// reads and writes bounded so (the descriptor stays one that never waits,
// for FileChunks and writtenAll to bound). A file or a link put at the name
// meanwhile is neither written nor read here. Used by the save's own files
// alone.
#pragma once
#include <filesystem>
#include <functional>

#include "FileSaveKinds.h"

namespace kxhost::filesave {

// The device or pipe at file, written by write through the descriptor given.
SaveAnswer writtenAsItIs(const std::filesystem::path& file, const SaveOptions& options,
                         const std::function<SaveAnswer(int fd)>& write);

// The device or pipe at file (or a folder, which its reader refuses), opened
// to be read: a descriptor its caller closes. Throws FileReadError with the
// reason a person reads.
int openedAsItIs(const std::filesystem::path& file, const SaveOptions& options);

}  // namespace kxhost::filesave
