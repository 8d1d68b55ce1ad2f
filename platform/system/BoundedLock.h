// A lock another program may hold, waited on for a bounded time: the host's
// saves and the plug-in's preset files ask it the same way.
#pragma once
#include <chrono>

namespace kxsystem {

// Takes the flock of kind (LOCK_EX or LOCK_SH) on fd, trying again while
// another holds it until deadline: 0 once held; EWOULDBLOCK where another
// still holds it then; else the system's reason (see keepsNoLocks).
int lockedBy(int fd, int kind, std::chrono::steady_clock::time_point deadline);

// Whether a lock's error says the file system keeps no locks, so that
// nothing can be held there.
bool keepsNoLocks(int error);

}  // namespace kxsystem
