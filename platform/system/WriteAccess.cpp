#include "WriteAccess.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace kxsystem {
namespace {

// Whether this process may write any file whatever its mode. A process whose
// capabilities cannot be read is taken to have it.
bool overridesPermissions() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, sets) != 0) return true;
  return (sets[CAP_DAC_OVERRIDE / 32].effective & (1u << (CAP_DAC_OVERRIDE % 32))) != 0;
}

// Whether the file carries an access ACL (its group bits are then the ACL's
// mask, not its group's), or cannot be asked.
bool mayCarryAnAcl(int fd) {
  if (::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) >= 0) return true;
  return errno != ENODATA && errno != EOPNOTSUPP;
}

bool inGroup(gid_t group) {
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count < 0) return true;
  std::vector<gid_t> groups(size_t(count) + 1);
  const int got = ::getgroups(int(groups.size()), groups.data());
  return got < 0 || std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// The kernel's rule on a file's permissions without an ACL, for this
// process's effective ids.
bool modeLetsWrite(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || overridesPermissions() || mayCarryAnAcl(fd)) return true;
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) != 0;
  if (inGroup(info.st_gid)) return (info.st_mode & S_IWGRP) != 0;
  return (info.st_mode & S_IWOTH) != 0;
}

}  // namespace

bool mayWrite(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) return true;
  if (::faccessat(fd, "", W_OK, AT_EACCESS | AT_EMPTY_PATH) == 0) return true;
  if (errno == EACCES || errno == EPERM || errno == EROFS) return false;
  return modeLetsWrite(fd);
}

}  // namespace kxsystem
