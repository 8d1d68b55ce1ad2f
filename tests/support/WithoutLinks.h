// In a child process: the system refuses it every hard link (EPERM), as a
// file system without them (a FAT or exFAT stick) does, and every lock
// (ENOLCK), as one without locks does, where no such file system can be
// mounted for the test.
#pragma once
#include <sys/syscall.h>

#include <cerrno>

#include "support/SyscallRefusals.h"

// False when the system would not take the filter.
inline bool refuseLinksAndLocks() {
  return refuseSyscalls({{__NR_link, EPERM}, {__NR_linkat, EPERM}, {__NR_flock, ENOLCK}});
}
