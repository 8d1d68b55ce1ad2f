// A user's private group, as user-private-group set-ups make one for each
// user (and a umask of 002 then gives it write access): a group whose write
// bit lets no one but that user write.
#pragma once
#include <sys/types.h>

namespace kxhost {

// Whether gid is user's private group: user's primary group, of which no
// other user is a member, neither listed in the group nor holding it as their
// own primary group. False where the databases do not say (no entry for the
// user or the group), and where they cannot be read whole.
bool isPrivateGroup(uid_t user, gid_t gid);

}  // namespace kxhost
