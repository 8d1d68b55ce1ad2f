// In a child process: the system has no faccessat2 (ENOSYS), as Linux before
// 5.8 or a container's filter that does not know it; the C library then
// cannot ask for a descriptor's access (AT_EMPTY_PATH), and answers EINVAL.
#pragma once
#include <sys/syscall.h>

#include <cerrno>

#include "support/SyscallRefusals.h"

// False when the system would not take the filter.
inline bool hideFaccessat2() { return refuseSyscalls({{__NR_faccessat2, ENOSYS}}); }
