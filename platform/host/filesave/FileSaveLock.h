// The lock of a file a save or an open holds, taken only while the name it
// was opened by still gives that file, so that two saves of one file never
// write it at once; the descriptor that holds it; and the bound on the whole
// of a save or an open, which the reader of what an open gave keeps to. Used
// by the save's own files, and by those readers.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>

#include "FileSaveDescriptor.h"

namespace kxhost::filesave {

using Deadline = std::chrono::steady_clock::time_point;

// One bound on the whole of a save or an open of a pipe or a device, its read
// included: when it ends, and how long it is, as a reason says it.
struct Bound {
  Deadline end;
  std::chrono::milliseconds length;
};
// The bound of length from now.
Bound boundFrom(std::chrono::milliseconds length);

// The locks of one save or open: how long they wait, whether one met a file
// system that keeps none, which the save then says once, and why what one
// opened is not trusted (FileSaveLinks.h), which the save or open says.
struct Locking {
  Deadline deadline;
  bool withoutLocks = false;
  std::string refused = {};
};

// The file path names, never through a link (the caller has followed them),
// opened with flags and locked (LOCK_SH, or LOCK_EX on a descriptor open for
// writing), once the lock is taken while the name still gives the file
// opened: a save that replaced or removed it in the meantime sends the open
// round again, until the deadline. A lock still held at the deadline answers
// EWOULDBLOCK. What was opened is judged before it is locked: one the rule
// on shared folders does not trust answers EACCES, locking.refused saying
// why, and is let go having been neither read nor written. An invalid descriptor, error set, when the file cannot be
// opened (ELOOP where a link is at the name; ENOENT where a pipe or a device
// is, which is never waited on, so that a save or an open goes round again
// and meets it as what it is).
Descriptor lockedFile(const std::filesystem::path& path, int flags, int kind, Locking& locking, int& error);

// fd, opened without waiting (O_NONBLOCK), made to wait in its reads and
// writes as a plain open's descriptor does: 0, or the reason.
int madeBlocking(int fd);

// 0 once fd, opened without waiting, is ready for events (POLLIN, POLLOUT),
// or its other end is gone; ETIMEDOUT where it was not by end.
int readyBy(int fd, short events, Deadline end);

// The exclusive lock of a file open for writing, taken at once where nobody
// else holds it: a file a running save still holds is no leftover.
bool lockedNow(int fd, Locking& locking);

// Whether fd's file is still there under path.
bool stillNamed(int fd, const std::filesystem::path& path);

}  // namespace kxhost::filesave
