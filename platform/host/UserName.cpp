/*
 * Looks a numeric user id up with the reentrant password-database call and falls back on the
 * number when no name comes back.
 */
#include "UserName.h"

#include <pwd.h>

#include <vector>

namespace kxhost {

// An id 501 without an entry gives "user 501"; a failed lookup ends the same way, so callers get
// no error.
std::string userName(uid_t user) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
    return found->pw_name;
  return "user " + std::to_string(user);
}

}  // namespace kxhost
