// The host's home is its user's alone: the folders the host makes, its home
// among them, give no access to others (0700), nor do its preferences (0600),
// so that no other user can read them or hold a lock on them that would stall
// a save. A home or preferences an earlier version left open to others is
// closed to them at the start, where it is this user's own; what is not (a
// link, another user's, a folder shared on purpose) is left as it is. The
// home itself, which may be any folder the user names, is never changed once
// it is there: the folders the host names in it are.
#pragma once
#include <filesystem>
#include <system_error>

namespace kxhost {

// The folder made, with every folder missing above it, its user's alone; a
// folder already there is left as it is. The reason where one could not be
// made, or the name is held by something other than a folder.
std::error_code privateFoldersMade(const std::filesystem::path& folder);

// A folder or regular file of this user's that others may reach, closed to
// them; anything else (missing, a link, another user's, a folder with the
// sticky bit, which is meant to be shared) left as it is. Only what has to
// change is changed, so a start that finds it private writes nothing.
void keptPrivate(const std::filesystem::path& path);

// Throws FileWriteError (FileText.h) with the reason alone when no new file
// can be made in folder. It makes one and removes it, under a name of its own
// (kWriteCheckName), so that what a killed check left is found by that name
// and removed by the next: a leftover of this user's there (a regular file of
// one link) goes first. A name held by anything else (another user's file, a
// folder, a link) is left alone, and the check takes the next of a few
// numbered names.
void checkCanWriteIn(const std::filesystem::path& folder);

inline constexpr const char* kWriteCheckName = ".kxhost-write-check";

}  // namespace kxhost
