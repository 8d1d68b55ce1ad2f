#include "PrivateGroup.h"

#include <grp.h>
#include <pwd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kxhost {
namespace {

// Room for one entry of either database; a larger one is read with more.
constexpr size_t kEntryBytes = 16384;

// Another user than user whose primary group is group, or one the database
// cannot show: the whole user database is read, as no lookup asks it by group.
bool sharedAsPrimary(uid_t user, gid_t gid) {
  std::vector<char> buffer(kEntryBytes);
  bool shared = false;
  ::setpwent();
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    const int error = ::getpwent_r(&entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE) {
      // The entry is read again with the larger buffer.
      buffer.resize(buffer.size() * 2);
      continue;
    }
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
  while (::getpwuid_r(user, &userEntry, buffer.data(), buffer.size(), &userFound) == ERANGE)
    buffer.resize(buffer.size() * 2);
  if (!userFound || userFound->pw_gid != gid) return false;
  const std::string name = userFound->pw_name ? userFound->pw_name : "";
  group groupEntry{};
  group* groupFound = nullptr;
  while (::getgrgid_r(gid, &groupEntry, buffer.data(), buffer.size(), &groupFound) == ERANGE)
    buffer.resize(buffer.size() * 2);
  if (!groupFound) return false;
  for (char** member = groupFound->gr_mem; member && *member; ++member)
    if (name != *member) return false;
  return !sharedAsPrimary(user, gid);
}

}  // namespace kxhost
