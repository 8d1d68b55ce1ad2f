#include "PrivateGroup.h"

#include <grp.h>
#include <pwd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kxhost {
namespace {

// Room for one entry of either database; a larger one is read with more, up
// to the most, past which the entry is taken as unreadable.
constexpr size_t kEntryBytes = 16384;
constexpr size_t kMostEntryBytes = size_t(1) << 20;

// More room where the entry did not fit: false past the most.
bool grown(std::vector<char>& buffer) {
  if (buffer.size() >= kMostEntryBytes) return false;
  buffer.resize(buffer.size() * 2);
  return true;
}

// Whether another user than user holds gid as primary group, or the database
// cannot be read to the end: the whole of it is read, as no lookup asks it by
// group.
bool sharedAsPrimary(uid_t user, gid_t gid) {
  std::vector<char> buffer(kEntryBytes);
  bool shared = false;
  ::setpwent();
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    const int error = ::getpwent_r(&entry, buffer.data(), buffer.size(), &found);
    // The same entry is read again, with more room.
    if (error == ERANGE && grown(buffer)) continue;
    if (error == ENOENT || (error == 0 && !found)) break;
    if (error != 0 || (found->pw_gid == gid && found->pw_uid != user)) {
      shared = true;
      break;
    }
  }
  ::endpwent();
  return shared;
}

}  // namespace

bool isPrivateGroup(uid_t user, gid_t gid) {
  std::vector<char> buffer(kEntryBytes);
  passwd userEntry{};
  passwd* userFound = nullptr;
  while (::getpwuid_r(user, &userEntry, buffer.data(), buffer.size(), &userFound) == ERANGE && grown(buffer)) {
  }
  if (!userFound || userFound->pw_gid != gid) return false;
  const std::string name = userFound->pw_name ? userFound->pw_name : "";
  group groupEntry{};
  group* groupFound = nullptr;
  while (::getgrgid_r(gid, &groupEntry, buffer.data(), buffer.size(), &groupFound) == ERANGE && grown(buffer)) {
  }
  if (!groupFound) return false;
  for (char** member = groupFound->gr_mem; member && *member; ++member)
    if (name != *member) return false;
  return !sharedAsPrimary(user, gid);
}

}  // namespace kxhost
