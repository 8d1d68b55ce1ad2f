// The file a save or an open reaches through the symbolic links at its name,
// read one at a time. Each link is followed only where the system's rule on
// shared folders would follow it for this user, whatever the system's
// setting: a link in a sticky folder anyone may write, made by neither this
// user nor the folder's owner, is another user's trap, and is not followed
// (at any step of a chain). The folders on the way are the system's to
// follow. Used by the save's own files alone.
#pragma once
#include <filesystem>
#include <string>

namespace kxhost::filesave {

// file made the one its links name in the end: 0, or the reason the system
// gives where it cannot be found; EACCES and refusal the words a person
// reads where a link is one the rule does not follow.
int throughLinks(std::filesystem::path& file, std::string& refusal);

}  // namespace kxhost::filesave
