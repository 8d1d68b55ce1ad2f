#include "BoundedLock.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace kxsystem {
namespace {

using Clock = std::chrono::steady_clock;

// How long a wait for a lock sleeps between its tries, at first and at most:
// a short write is met at once, a long one costs few tries.
constexpr auto kFirstPause = std::chrono::milliseconds(1);
constexpr auto kLongestPause = std::chrono::milliseconds(50);

}  // namespace

int lockedBy(int fd, int kind, Clock::time_point deadline) {
  Clock::duration pause = kFirstPause;
  for (;;) {
    if (::flock(fd, kind | LOCK_NB) == 0) return 0;
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK) return error;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::min(pause, deadline - now));
    pause = std::min<Clock::duration>(2 * pause, kLongestPause);
  }
}

bool keepsNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

}  // namespace kxsystem
