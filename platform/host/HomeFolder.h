// The host's home is its user's own and its user's alone. Its own: the home,
// every folder above it and every link on the way to it belong to this user or
// root, and none of them may be written by others (a folder above it only where
// it is sticky), so no other user can put a link or a file where the host
// writes; the write bit of the user's private group (PrivateGroup.h) lets no
// other user write, unless an access ACL names others (AccessAcl.h). The
// folders the host and its plug-ins write in the home belong to this user or
// root too, and the user can write each. Its alone: the folders the host makes,
// its home among them, give no access to others (0700, made by
// filesave/FileSaveFolders.h), nor do its preferences (0600), so that no
// other user can read them or hold a lock on them that would stall a save. A
// folder or preferences an earlier version left open to others is closed to
// them at the start, where it is this user's own; what is not (a link,
// another user's, a folder shared on purpose: sticky or setgid) is left as it
// is. The home itself, which may be any folder the user names, is never
// changed once it is there: the folders the host names in it are.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AIFolders.h"
#include "filesave/FileSaveFolders.h"

namespace kxhost {

// The folders the host names in its home, where it keeps what it stores
// (the preferences, the plug-in's settings): all it uses there besides the home
// itself.
inline constexpr int32_t kHostFolderTypes[] = {kAIApplicationFolderType, kAIPluginsFolderType,
                                               kAIPreferencesFolderType, kAIUserSupportFolderType};

// The folder of a type of kHostFolderTypes in the home; empty for any other.
std::filesystem::path hostFolder(const std::filesystem::path& home, int32_t type);

// The home made where it is missing, with every folder missing above it, its
// user's alone, and found to be its user's own (see above). The path is walked
// a name at a time, following no link before it is found to be this user's or
// root's, so nothing is made through one that is refused. The reason the home
// cannot be used, naming what is refused; "" where it can.
std::string homeRefusal(const std::filesystem::path& home);

// A folder or regular file of this user's that others may reach, closed to
// them; anything else (missing, a link, another user's, a folder with the
// sticky or the setgid bit, which is meant to be shared) left as it is. Only
// what has to change is changed, so a start that finds it private writes
// nothing.
void keptPrivate(const std::filesystem::path& path);

// Throws FileWriteError (FileText.h) with the reason alone when no new file
// can be made in folder. It makes one and removes it, under a name of its own
// (kWriteCheckName), so that what a killed check left is found by that name
// and removed by the next: a leftover of this user's there (a regular file of
// one link) goes first. A name held by anything else (another user's file, a
// folder, a link) is left alone, and the check takes the next of a few
// numbered names, and past them fresh names of random digits: the names it can
// find again may all be held, but no start ends for that.
void checkCanWriteIn(const std::filesystem::path& folder);

inline constexpr const char* kWriteCheckName = ".kxhost-write-check";

// How a refusal names a path to the user.
using ShownPath = std::function<std::string(const std::filesystem::path&)>;

// The folders the host and its plug-ins write in the home, judged at the
// start: each folder of kHostFolderTypes and each of pluginFolders (their
// whole paths, below the home), where a link of the user's or root's leads
// included, and every folder below them. Each must be this user's or root's,
// and one this user can write (checkCanWriteIn). A folder of another user's
// in a folder shared with others (sticky) is theirs, and not visited unless
// it is one of pluginFolders; links below are not followed; nothing else in
// the home is visited. The refusal names the first folder that fails and why
// (shown naming it), or another user's link at one of those names; "" where
// each can be used. A name not there yet is left to be made.
std::string writtenFoldersRefusal(const std::filesystem::path& home,
                                  const std::vector<std::filesystem::path>& pluginFolders, const ShownPath& shown);

}  // namespace kxhost
