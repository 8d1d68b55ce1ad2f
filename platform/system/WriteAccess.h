// Whether this process may write a file it holds open, asked of the system
// on the descriptor, never of a name another user may change meanwhile.
#pragma once

namespace kxsystem {

// True where fd is open for writing, or the system says this process may
// write what it holds. Where the system cannot answer (no faccessat2, as
// before Linux 5.8 or under a filter that hides it) the answer is worked out
// from the file's owner, group and mode against this process's ids, groups
// and its override of permissions; an access ACL, or anything that cannot be
// looked at, counts as "may write". Only a plain "may not" is ever false, so
// a caller that refuses what it may write never trusts a file for want of an
// answer.
bool mayWrite(int fd);

}  // namespace kxsystem
