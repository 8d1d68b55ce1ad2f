// A user's private group, as user-private-group set-ups make one for each
// user (and a umask of 002 then gives it write access): a group whose write
// bit lets no one but that user write.
#pragma once
#include <sys/types.h>

namespace kxhost {

// Whether gid is user's private group: user's primary group, every entry of
// the group database with that number named after the user and listing no
// other member, and no other user holding it as their own primary group. Both
// databases are read whole, as no lookup by number finds a second entry of
// it. False where the databases do not say (no entry for the user or the
// group), and where they cannot be read whole: an error on the way, or a
// source in nsswitch.conf other than the machine's own files (a directory
// service need not list its accounts, so another member could go unseen).
bool isPrivateGroup(uid_t user, gid_t gid);

}  // namespace kxhost
