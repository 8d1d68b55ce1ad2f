// The journal of a save written in place: the earlier bytes of the file,
// copied before the file is touched and followed by a mark that says the copy
// is whole (its size and a check of its bytes). Its name comes from the
// file's identity (device and file number), so the file is found under every
// one of its names, and every place it may lie is known without listing a
// folder: beside the file, or in the host's home. A journal that is whole
// and that no running save holds belongs to a save that was interrupted while
// it wrote the file: its bytes go back. One that is not whole was never
// relied on: the file was not yet touched. Used by FileSave.cpp alone.
#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileSave.h"

namespace kxhost::filesave {

// Where the journal of the file (as stat gives it) lies in folder.
std::filesystem::path journalIn(const std::filesystem::path& folder, const struct stat& file);

// The bytes of target from its start copied into journal with the mark that
// makes the copy whole, flushed as durability asks: 0, or the reason.
int journalWritten(int target, int journal, Durability durability);

// The earlier bytes of a whole journal written back over target, flushed as
// durability asks: 0, or the reason (EINVAL for a journal that is not whole).
int putBack(int journal, int target, Durability durability);

// What the journals of a file said, looked for under its exclusive lock.
struct Recovery {
  // 0, or why a whole journal could not be put back (it stays).
  int error = 0;
  // The journal whose bytes went back, or the one that could not be.
  std::filesystem::path journal;
  bool putBack = false;
};

// The journals of the file target (held under an exclusive lock) in each of
// places: a whole one put back and removed, one not whole removed, one a
// running save holds left alone.
Recovery recovered(int target, const std::vector<std::filesystem::path>& places, Durability durability);

}  // namespace kxhost::filesave
