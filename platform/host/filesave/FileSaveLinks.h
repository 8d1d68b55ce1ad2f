// The file a save or an open reaches through the symbolic links at its name,
// read one at a time, and whether what it opens there may be written or read.
// Each is trusted only where the system's rule on shared folders would trust
// it for this user, whatever the system's setting: in a sticky folder anyone
// may write, a link, or a file or a pipe this user could write, made by
// neither this user nor the folder's owner, is another user's trap: the link
// is not followed (at any step of a chain), the file or pipe neither written
// nor read. A file there this user may not write is left to its permissions
// (where the system cannot say, it counts as writable: system/WriteAccess.h).
// Each is judged on what was opened, never on a look at its name before: the
// other user may change it in between. The folders on the way are the
// system's to follow. Used by the save's own files alone.
#pragma once
#include <filesystem>
#include <string>

namespace kxhost::filesave {

// file made the one its links name in the end, each link judged on the very
// link that is read: 0, or the reason the system gives where it cannot be
// found; EACCES and refusal the words a person reads, saying so, where a link
// is one the rule does not trust.
int throughLinks(std::filesystem::path& file, std::string& refusal);

// Whether what fd holds, opened at file without following a link, is one the
// rule trusts: 0; EACCES and refusal the words a person reads, saying whose
// it is, where it is not; else the reason its folder cannot be looked at. A
// descriptor open for writing is one this user could write.
int trustedOpened(int fd, const std::filesystem::path& file, std::string& refusal);

}  // namespace kxhost::filesave
