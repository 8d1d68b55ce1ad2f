// The name a person knows a user by, as a notice or a refusal says whose a
// file or a save is.
#pragma once
#include <sys/types.h>

#include <string>

namespace kxhost {

// The user's name, or "user N" where the system gives none.
std::string userName(uid_t user);

}  // namespace kxhost
