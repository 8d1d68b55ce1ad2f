// A name that holds a device or a pipe, which no file can replace: a save
// writes it as it is, and an open reads it as it is. One bound covers the
// whole save or open, its writes and reads included, however little or much
// goes through at a time: a pipe that nothing reads is refused at once by a
// save, one that nothing writes to by an open; a reader that does not read
// the whole document within the bound, or closes, fails the save, a writer
// that does not write it whole within it, or a device that does not end, the
// open, each saying so. The descriptor stays one that never waits, for
// FileChunks and writtenAll to bound. What was opened is judged as a file is
// (FileSaveLinks.h); a file or a link put at the name meanwhile is neither
// written nor read here. Used by the save's own files, and by FileText for a
// file read whole.
#pragma once
#include <filesystem>
#include <functional>

#include "FileSaveKinds.h"
#include "FileSaveLock.h"

namespace kxhost::filesave {

// The device or pipe at file, written by write through the descriptor given.
SaveAnswer writtenAsItIs(const std::filesystem::path& file, const Bound& bound,
                         const std::function<SaveAnswer(int fd)>& write);

// The device or pipe at file (or a folder, which its reader refuses), opened
// to be read: a descriptor its caller closes. Throws FileReadError with the
// reason a person reads.
int openedAsItIs(const std::filesystem::path& file, const Bound& bound);

// The file at file, of whatever kind, through its links, opened to be read
// as it is (a file never waits for a save's lock): a descriptor its caller
// closes. Throws FileReadError with the reason a person reads.
int openedToRead(const std::filesystem::path& file, const Bound& bound);

}  // namespace kxhost::filesave
