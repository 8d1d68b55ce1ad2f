// Tests of what permissions refuse run as root too: a child process switches
// to the unprivileged user "nobody", to whom the test hands its folder first.
#pragma once
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline constexpr uid_t kNobody = 65534;

// The folder, with all it holds, made nobody's when the tests run as root.
inline void handToNobody(const std::filesystem::path& folder) {
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
}

// A second unprivileged user, for a test of two users neither of whom is
// root: no account needs to name it.
inline constexpr uid_t kAnotherUser = kNobody - 1;

// In a child process: becomes user (its own group) when running as root;
// false when that failed.
inline bool becomeUser(uid_t user) {
  return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0);
}

// In a child process: becomes nobody when running as root; false when that failed.
inline bool becomeNobody() { return becomeUser(kNobody); }

// What a shell command is prefixed with to run as nobody when the tests run
// as root ("" otherwise); false where nothing here can switch users.
inline bool commandAsNobody(std::string& prefix) {
  prefix.clear();
  if (::geteuid() != 0) return true;
  if (std::system("setpriv --version >/dev/null 2>&1") != 0) return false;
  prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  return true;
}
