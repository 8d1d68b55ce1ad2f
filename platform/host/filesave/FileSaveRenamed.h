// The save that writes a new file beside the file and renames it over it
// (FileSave.h): the new file's exact name, its leftovers, and the new file
// made, written and renamed. Used by FileSave.cpp and FileSaveSettling.cpp
// alone.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "FileSaveKinds.h"
#include "FileSaveLock.h"
#include "TextOut.h"

namespace kxhost::filesave {

// The new file of a save of the file named name in folder: ".NAME", then
// fresh (a fresh name's random digits, or nothing) and ".kxhost-new", NAME
// cut at a character's start and followed by its check where the whole would
// pass the folder's bound on a name.
std::filesystem::path newFileOf(const std::filesystem::path& folder, const std::string& name,
                                const std::string& fresh = {});

// The new file a killed save of this user's left under its exact name,
// removed once no running save holds it (waiting for one until the deadline
// where wait says so): 0 once it is gone, EWOULDBLOCK while a save holds it,
// EEXIST where it stays (one this user may not open for writing, to lock).
int leftoverRemoved(const std::filesystem::path& made, Locking& locking, bool wait);

// The new file of a save, made exclusively and private until it is whole,
// held locked; made its name. Where its name is held by this user's leftover
// that no running save holds, the leftover goes; by anything else, the save
// takes a fresh name.
Descriptor newFileMade(const std::filesystem::path& folder, const std::string& name, Locking& locking,
                       std::filesystem::path& made, int& error);

// What a file made by a plain open gets.
mode_t newFileMode();

// The new file given the earlier one's owner and group where it was made
// with others; false where the system refuses it.
bool givenOwner(int fd, const struct stat& earlier);

// The new file, made and locked, given its mode, written whole and renamed
// over the file; it stays open until then, so that its lock lasts on a file
// system whose locks a close of any descriptor of the file ends.
SaveAnswer replaced(Descriptor& out, const std::filesystem::path& made, const std::filesystem::path& named,
                    const std::filesystem::path& file, const std::filesystem::path& folder, mode_t mode,
                    const std::function<void(TextOut&)>& write, const SaveOptions& options);

}  // namespace kxhost::filesave
