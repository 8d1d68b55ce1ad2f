// What reaches the disk: every byte written, a file and a folder's names
// flushed. Used by the save's own files alone, and by the preferences kept
// aside.
#pragma once
#include <cstddef>
#include <filesystem>

#include "FileSaveLock.h"

namespace kxhost::filesave {

// The disk holds what was written to fd: 0, or the reason it does not.
int flushed(int fd);
// The folder's names on the disk: 0, or the reason. A file system that keeps
// no such record has nothing to flush.
int folderFlushed(const std::filesystem::path& folder);

// Every byte written to fd at its offset: 0, or the reason. Where fd was
// opened without waiting (a pipe, a device), a wait for room past end answers
// ETIMEDOUT.
int writtenAll(int fd, const char* bytes, size_t size, Deadline end = Deadline::max());

}  // namespace kxhost::filesave
