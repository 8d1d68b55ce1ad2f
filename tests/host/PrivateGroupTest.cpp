#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PrivateGroup.h"
#include "host/filesave/SaveTesting.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The user and group databases every case reads, laid over the system's in a
// child of its own mount namespace.
const char* const kUsers =
    "ann:x:5001:5001::/:/bin/sh\n"
    "bob:x:5002:5100::/:/bin/sh\n"
    "cid:x:5003:5003::/:/bin/sh\n"
    "dee:x:5004:5004::/:/bin/sh\n"
    "eve:x:5005:5100::/:/bin/sh\n"
    "fay:x:5006:5006::/:/bin/sh\n";
const char* const kGroups =
    "ann:x:5001:\n"
    "staff:x:5100:\n"
    "cid:x:5003:ann\n"
    "dee:x:5004:dee\n";

struct GroupCase {
  const char* name;
  uid_t user;
  gid_t group;
  bool isPrivate;
};

const GroupCase kGroupCases[] = {
    {"OwnPrimaryGroupWithNoOtherMember", 5001, 5001, true},
    {"ListingTheUserAlone", 5004, 5004, true},
    {"ListingAnotherUser", 5003, 5003, false},
    {"AnotherUsersPrimaryGroupToo", 5002, 5100, false},
    {"NotTheUsersPrimaryGroup", 5001, 5100, false},
    {"NoEntryForTheGroup", 5006, 5006, false},
    {"NoEntryForTheUser", 5999, 5001, false},
};

// The databases laid, then each case asked; "" for each where they could not
// be laid, with the reason first.
std::vector<std::string> askedOverLaidDatabases(const fs::path& users, const fs::path& groups) {
  if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount(users.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
      ::mount(groups.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
    return {std::strerror(errno)};
  std::vector<std::string> answers{""};
  for (const GroupCase& c : kGroupCases) answers.push_back(kxhost::isPrivateGroup(c.user, c.group) ? "1" : "0");
  return answers;
}

TEST(PrivateGroup, IsTheUsersPrimaryGroupWithNoOtherMember) {
  TempFolder folder;
  std::ofstream(folder.path() / "passwd") << kUsers;
  std::ofstream(folder.path() / "group") << kGroups;
  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&] { return askedOverLaidDatabases(folder.path() / "passwd", folder.path() / "group"); }, {}));
  ASSERT_FALSE(said.fields.empty()) << "the child ended with signal " << said.signal;
  if (!said.fields.front().empty()) GTEST_SKIP() << "no mount namespace for the databases: " << said.fields.front();
  ASSERT_EQ(said.fields.size(), std::size(kGroupCases) + 1);
  for (size_t k = 0; k < std::size(kGroupCases); ++k)
    EXPECT_EQ(said.fields[k + 1], kGroupCases[k].isPrivate ? "1" : "0") << kGroupCases[k].name;
}

}  // namespace
