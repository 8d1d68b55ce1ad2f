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
    "fay:x:5006:5006::/:/bin/sh\n"
    "gus:x:5007:5007::/:/bin/sh\n"
    "hal:x:5008:5008::/:/bin/sh\n"
    "ivy:x:5009:5009::/:/bin/sh\n"
    "joe:x:5010:5010::/:/bin/sh\n";
// Some numbers carry two entries: a lookup by number finds the first alone.
const char* const kGroups =
    "ann:x:5001:\n"
    "staff:x:5100:\n"
    "cid:x:5003:ann\n"
    "dee:x:5004:dee\n"
    "gus:x:5007:\n"
    "gus:x:5007:ann\n"
    "hal:x:5008:\n"
    "hal2:x:5008:\n"
    "team:x:5009:\n"
    "joe:x:5010:\n"
    "joe:x:5010:joe\n";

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
    {"ASecondEntryOfTheNumberListingAnotherUser", 5007, 5007, false},
    {"ASecondEntryOfTheNumberNamedOtherwise", 5008, 5008, false},
    {"NotNamedAfterTheUser", 5009, 5009, false},
    {"TwoEntriesOfTheUserAlone", 5010, 5010, true},
};

// The databases laid (and nsswitch.conf, where given), then each case asked,
// "1" where the group is private; the reason first where they could not be
// laid, "" before the answers where they were.
std::vector<std::string> askedOverLaidDatabases(const fs::path& folder, bool nsswitchLaid,
                                                const std::vector<GroupCase>& cases) {
  const auto laidOver = [&folder](const char* name) {
    return ::mount((folder / name).c_str(), (fs::path("/etc") / name).c_str(), nullptr, MS_BIND, nullptr) == 0;
  };
  if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      !laidOver("passwd") || !laidOver("group") || (nsswitchLaid && !laidOver("nsswitch.conf")))
    return {std::strerror(errno)};
  std::vector<std::string> answers{""};
  for (const GroupCase& c : cases) answers.push_back(kxhost::isPrivateGroup(c.user, c.group) ? "1" : "0");
  return answers;
}

// Each case asked in a child over the databases laid in folder.
void expectAnswers(const fs::path& folder, bool nsswitchLaid, const std::vector<GroupCase>& cases) {
  std::ofstream(folder / "passwd") << kUsers;
  std::ofstream(folder / "group") << kGroups;
  const filesavetesting::Said said = filesavetesting::saidBy(
      filesavetesting::startSaying([&] { return askedOverLaidDatabases(folder, nsswitchLaid, cases); }, {}));
  ASSERT_FALSE(said.fields.empty()) << "the child ended with signal " << said.signal;
  if (!said.fields.front().empty()) GTEST_SKIP() << "no mount namespace for the databases: " << said.fields.front();
  ASSERT_EQ(said.fields.size(), cases.size() + 1);
  for (size_t k = 0; k < cases.size(); ++k)
    EXPECT_EQ(said.fields[k + 1], cases[k].isPrivate ? "1" : "0") << cases[k].name;
}

TEST(PrivateGroup, IsTheUsersPrimaryGroupWithNoOtherMember) {
  TempFolder folder;
  expectAnswers(folder.path(), false, std::vector(std::begin(kGroupCases), std::end(kGroupCases)));
}

// Where the accounts may come from a directory service, which need not list
// them all, no group is taken as private: another member could go unseen.
struct SourcesCase {
  const char* name;
  const char* nsswitch;
  bool isPrivate;
};

const SourcesCase kSourcesCases[] = {
    {"TheFilesAndSystemd", "passwd: files systemd\ngroup: files systemd\n", true},
    {"AnActionBetween", "passwd:  files [NOTFOUND=return] systemd # local\ngroup: files\n", true},
    {"NoLinesForTheDatabases", "hosts: files dns\n", true},
    {"UsersFromADirectory", "passwd: files sss\ngroup: files\n", false},
    {"GroupsFromADirectory", "passwd: files\ngroup: files ldap\n", false},
    {"WrittenWithoutSpaces", "passwd:files\nGroup:files\tsss\n", false},
    {"CompatsExtrasFromADirectory", "passwd: compat\npasswd_compat: sss\ngroup: compat\n", false},
};

TEST(PrivateGroup, IsNeverTakenWhereTheDatabasesNeedNotListEveryAccount) {
  if (!fs::exists("/etc/nsswitch.conf")) GTEST_SKIP() << "no nsswitch.conf to lay another over";
  for (const SourcesCase& c : kSourcesCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::ofstream(folder.path() / "nsswitch.conf") << c.nsswitch;
    expectAnswers(folder.path(), true, {{c.name, 5001, 5001, c.isPrivate}});
  }
}

}  // namespace
