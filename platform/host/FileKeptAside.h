// A file that does not read whole, about to be written anew, is first copied
// beside itself: its name and ".invalid", or ".invalid-2", ".invalid-3" ...
// where that is taken, so that nothing is ever written over. The copy is made
// under a name of its own (".NAME.kxhost-aside"), exclusively and readable by
// its user alone, its bytes reach the disk, and only then is it renamed to
// the first free kept name and the folder flushed: a kill leaves either the
// file alone, with a leftover at that exact name the next copy removes, or a
// whole copy. A whole copy is found again: a kept name holding this user's
// regular file of the same bytes is the copy, so bytes kept once are not kept
// again by every start until the file is written anew.
//
// The caller holds the file's lock, so no other copy of it is made at once.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "filesave/FileSaveKinds.h"

namespace kxhost {

struct FileKeptAside {
  // Where the bytes are kept; empty where they could not be, for reason.
  std::filesystem::path keptAs;
  std::string reason;
};

FileKeptAside keptAside(const std::filesystem::path& file, std::string_view bytes, Durability durability);
// Where these bytes of the file are kept already; empty where they are not.
std::filesystem::path keptCopyOf(const std::filesystem::path& file, std::string_view bytes);

// The steps of keeping a file aside, each reached once it is done, for tests
// that stop it at each one.
enum class KeepAsideStep { copyMade, copyWritten, copyNamed };
extern void (*keepAsideStepReached)(KeepAsideStep);

}  // namespace kxhost
