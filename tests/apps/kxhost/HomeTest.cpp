// kxhost's home as other users meet it: closed to them, so none can read the
// preferences or hold a lock on them that would stall the host's saves; never
// one they could reach into, which is refused before anything is written; its
// folders shared on purpose left shared; and as a killed start leaves it: the
// next start removes what the killed one's write check left, and nothing
// another user put under that name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PrivateGroup.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What a refusal of the home says to do.
const char* const kRemedy = "; name with --root a folder of your own that you can write and no other user can";

// kxhost run in folder with the home root on a script that does nothing,
// under the umask most users have, its command prefixed with runAs; its exit
// code. What it printed is in out.
int startedAndQuit(const fs::path& folder, const std::string& root = "home", const std::string& runAs = "") {
  std::ofstream(folder / "case.kx") << "echo a\n";
  const std::string command = "cd " + folder.string() + " && " + runAs +
                              KX_BIN_DIR "/kxhost --quiet --no-flush --root " + root + " --script case.kx >out 2>&1";
  const mode_t umask = ::umask(022);
  const int status = std::system(command.c_str());
  ::umask(umask);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int modeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names = filesavetesting::othersIn(folder, {});
  std::sort(names.begin(), names.end());
  return names;
}

TEST(KxhostHome, IsItsUsersAloneSoNoOtherUserCanOpenThePreferences) {
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  ASSERT_EQ(startedAndQuit(folder.path()), 0) << filesavetesting::contents(folder.path() / "out");
  const fs::path home = folder.path() / "home", preferences = home / "Preferences" / "KXHost Preferences.txt";
  EXPECT_EQ(modeOf(home), 0700);
  EXPECT_EQ(modeOf(home / "Preferences"), 0700);
  EXPECT_EQ(modeOf(preferences), 0600);
  EXPECT_EQ(modeOf(home / "User Support"), 0700);
  if (::geteuid() != 0) GTEST_SKIP() << "only root can try the preferences as another user";
  const filesavetesting::Said tried = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        const int fd = ::open(preferences.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {std::strerror(errno)};
        ::close(fd);
        return {"opened"};
      },
      {.asNobody = true}));
  EXPECT_EQ(tried.fields, std::vector<std::string>{"Permission denied"});
}

// The write check of a start killed in the home and in one of its folders
// left its file; another user's file lies under that name in another folder.
TEST(KxhostHome, TheNextStartLeavesNothingOfAKilledStartsWriteCheck) {
  TempFolder folder;
  const fs::path home = folder.path() / "home";
  fs::create_directories(home / "User Support");
  fs::create_directories(home / "Plug-ins");
  std::ofstream(home / ".kxhost-write-check");
  std::ofstream(home / "User Support" / ".kxhost-write-check");
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    std::ofstream(home / "Plug-ins" / ".kxhost-write-check") << "another user's";
    handToNobody(home / "Plug-ins");
    ASSERT_EQ(::chown((home / "Plug-ins").c_str(), 0, 0), 0);
  }
  ASSERT_EQ(startedAndQuit(folder.path()), 0) << filesavetesting::contents(folder.path() / "out");
  EXPECT_EQ(namesIn(home), (std::vector<std::string>{"Plug-ins", "Preferences", "User Support"}));
  for (const std::string& name : namesIn(home / "User Support")) EXPECT_FALSE(name.starts_with(".kxhost")) << name;
  if (!asRoot) return;
  EXPECT_EQ(namesIn(home / "Plug-ins"), std::vector<std::string>{".kxhost-write-check"});
  EXPECT_EQ(filesavetesting::contents(home / "Plug-ins" / ".kxhost-write-check"), "another user's");
}

// The files and folders below folder, links as themselves, by their names from it.
std::vector<std::string> treeOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(entry.path().lexically_relative(folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// A home given where another user could reach into it, and what is refused:
// the name below the test's folder and why.
struct ReachableHome {
  const char* name;
  const char* root;
  const char* refused;
  const char* reason;
};

const ReachableHome kReachableHomes[] = {
    {"AnotherUsersLinkInASharedFolder", "shared/kxhome", "shared/kxhome",
     "is a link made by another user: it is not followed"},
    {"BelowAnotherUsersLinkInASharedFolder", "shared/kxhome/home", "shared/kxhome",
     "is a link made by another user: it is not followed"},
    {"AnotherUsersFolder", "theirs", "theirs",
     "is a folder of another user's (nobody), who could change what it holds"},
    {"BelowAnotherUsersFolder", "theirs/kxhome", "theirs",
     "is a folder of another user's (nobody), who could change what it holds"},
    {"InAFolderOthersMayWriteWithoutTheStickyBit", "open/home", "open",
     "is a folder others may write, without the sticky bit"},
    {"ASharedFolderItself", "shared", "shared", "is a folder others may write"},
};

void PrintTo(const ReachableHome& c, std::ostream* os) { *os << c.name; }

class KxhostReachableHome : public ::testing::TestWithParam<ReachableHome> {};

// The test's folder holds the user's own file mine.txt; another user's folder
// "theirs", whose preferences are a link to mine.txt; a sticky folder anyone
// may write, "shared", where that user put the link kxhome to "theirs"; and
// "open", a folder anyone may write. The refusal comes before anything is
// made, so nothing reaches mine.txt through the home's preferences.
TEST_P(KxhostReachableHome, IsRefusedAndNothingIsWrittenThroughIt) {
  const ReachableHome& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  std::ofstream(folder.path() / "mine.txt") << "mine";
  const fs::path theirs = folder.path() / "theirs";
  fs::create_directories(theirs / "Preferences");
  fs::create_symlink("../../mine.txt", theirs / "Preferences" / "KXHost Preferences.txt");
  handToNobody(theirs);
  const fs::path shared = folder.path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  fs::create_symlink("../theirs", shared / "kxhome");
  ASSERT_EQ(::lchown((shared / "kxhome").c_str(), kNobody, kNobody), 0);
  fs::create_directory(folder.path() / "open");
  fs::permissions(folder.path() / "open", fs::perms(0777));

  EXPECT_EQ(startedAndQuit(folder.path(), c.root), 2);
  const std::string refused = (fs::canonical(folder.path()) / c.refused).string();
  EXPECT_EQ(filesavetesting::contents(folder.path() / "out"),
            std::string("kxhost: cannot use the home ") + c.root + ": " + refused + " " + c.reason + kRemedy + "\n");
  EXPECT_EQ(filesavetesting::contents(folder.path() / "mine.txt"), "mine");
  EXPECT_EQ(treeOf(theirs), (std::vector<std::string>{"Preferences", "Preferences/KXHost Preferences.txt"}));
  EXPECT_EQ(treeOf(shared), std::vector<std::string>{"kxhome"});
  EXPECT_EQ(treeOf(folder.path() / "open"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Homes, KxhostReachableHome, ::testing::ValuesIn(kReachableHomes),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder of the home its user shares with a group (setgid) is theirs to
// share: the start leaves it open to that group.
TEST(KxhostHome, LeavesAFolderSharedWithAGroupShared) {
  TempFolder folder;
  const fs::path shared = folder.path() / "home" / "User Support";
  fs::create_directories(shared);
  fs::permissions(folder.path() / "home", fs::perms(0700));
  fs::permissions(shared, fs::perms(02770));
  ASSERT_EQ(startedAndQuit(folder.path()), 0) << filesavetesting::contents(folder.path() / "out");
  EXPECT_EQ(modeOf(shared), 02770);
  EXPECT_EQ(modeOf(folder.path() / "home" / "Preferences"), 0700);
}

// Another user made every name the write check can find again in a folder of
// the home anyone may write: the start goes on, and leaves them as they are.
TEST(KxhostHome, StartsWhereAnotherUserHoldsTheWriteChecksNames) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  TempFolder folder;
  const fs::path shared = folder.path() / "home" / "User Support";
  fs::create_directories(shared);
  fs::permissions(folder.path() / "home", fs::perms(0700));
  fs::permissions(shared, fs::perms(01777));
  std::vector<std::string> held{".kxhost-write-check"};
  for (int k = 1; k <= 7; ++k) held.push_back(held.front() + "-" + std::to_string(k));
  for (const std::string& name : held) {
    std::ofstream(shared / name) << "another user's";
    ASSERT_EQ(::chown((shared / name).c_str(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(startedAndQuit(folder.path()), 0) << filesavetesting::contents(folder.path() / "out");
  std::vector<std::string> checks;
  for (const std::string& name : namesIn(shared))
    if (name.starts_with(".kxhost")) checks.push_back(name);
  std::sort(held.begin(), held.end());
  EXPECT_EQ(checks, held);
  for (const std::string& name : held) EXPECT_EQ(filesavetesting::contents(shared / name), "another user's") << name;
}

// A checkout made under a umask of 002, its folders 0775, the home among
// them, as user-private-group set-ups make them: of the user's private group,
// or of a shared one (nobody's primary group, which is not the user's).
struct GroupHome {
  const char* name;
  bool sharedGroup;
  int exitCode;
  const char* refusal;  // FOLDER stands for the test's folder
};

const GroupHome kGroupHomes[] = {
    {"OfTheUsersPrivateGroupStarts", false, 0, ""},
    {"OfASharedGroupIsRefused", true, 2,
     "kxhost: cannot use the home checkout/homes/shapes: FOLDER/checkout is a folder others may write, without the "
     "sticky bit"},
};

void PrintTo(const GroupHome& c, std::ostream* os) { *os << c.name; }

class KxhostGroupHome : public ::testing::TestWithParam<GroupHome> {};

TEST_P(KxhostGroupHome, StartsWhereTheGroupHoldsTheUserAlone) {
  const GroupHome& c = GetParam();
  if (c.sharedGroup && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder another group";
  if (!c.sharedGroup && !kxhost::isPrivateGroup(::geteuid(), ::getegid()))
    GTEST_SKIP() << "the user's primary group has other members here";
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  const fs::path checkout = folder.path() / "checkout";
  fs::create_directories(checkout / "homes" / "shapes");
  for (const fs::path& made : {checkout, checkout / "homes", checkout / "homes" / "shapes"})
    fs::permissions(made, fs::perms(0775));
  if (c.sharedGroup) {
    ASSERT_EQ(::chown(checkout.c_str(), uid_t(-1), kNobody), 0);
  }
  EXPECT_EQ(startedAndQuit(folder.path(), "checkout/homes/shapes"), c.exitCode)
      << filesavetesting::contents(folder.path() / "out");
  EXPECT_EQ(fs::exists(checkout / "homes" / "shapes" / "Preferences"), c.exitCode == 0);
  if (c.exitCode == 0) return;
  std::string refusal = c.refusal;
  refusal.replace(refusal.find("FOLDER"), 6, fs::canonical(folder.path()).string());
  EXPECT_EQ(filesavetesting::contents(folder.path() / "out"), refusal + kRemedy + "\n");
}

INSTANTIATE_TEST_SUITE_P(Homes, KxhostGroupHome, ::testing::ValuesIn(kGroupHomes),
                         [](const auto& info) { return std::string(info.param.name); });

// The time a folder's names last changed.
std::pair<time_t, long> changedAt(const fs::path& folder) {
  struct stat info {};
  ::lstat(folder.c_str(), &info);
  return {info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// Another user's folder inside a folder of the home shared with others
// (sticky): not the host's, so the start neither stops at it nor makes
// anything in it, whether it can go in (root) or not (another user).
TEST(KxhostHome, LeavesAnotherUsersFolderInASharedFolderOfTheHomeAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  for (const bool asNobody : {false, true}) {
    SCOPED_TRACE(asNobody ? "as nobody" : "as root");
    std::string runAs;
    if (asNobody && !commandAsNobody(runAs)) GTEST_SKIP() << "no setpriv to run as another user";
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0755));
    const fs::path home = folder.path() / "home", theirs = home / "User Support" / "theirs";
    fs::create_directories(theirs);
    fs::permissions(home, fs::perms(0700));
    fs::permissions(home / "User Support", fs::perms(01777));
    fs::permissions(theirs, fs::perms(0700));
    // The home is the user's running kxhost; the folder inside, the other's.
    if (asNobody) {
      ASSERT_EQ(::chown(home.c_str(), kNobody, kNobody), 0);
      ASSERT_EQ(::chown((home / "User Support").c_str(), kNobody, kNobody), 0);
    } else {
      ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
    }
    const auto before = changedAt(theirs);
    EXPECT_EQ(startedAndQuit(folder.path(), "home", runAs), 0) << filesavetesting::contents(folder.path() / "out");
    EXPECT_EQ(changedAt(theirs), before);
    EXPECT_EQ(namesIn(theirs), std::vector<std::string>{});
  }
}

// The plug-in's settings folder as the user running kxhost finds it in the
// home, and the start's answer: its exit code and what it printed ("" where
// it started; HOME stands for the home as named). When asNobody, nobody runs
// kxhost and the home is theirs. Where it is refused, nothing is written in
// the folder.
struct SettingsFolder {
  const char* name;
  std::function<void(const fs::path& folder)> lay;
  int exitCode;
  std::string refusal;
  bool asNobody = false;
};

const char* const kSettings = "home/User Support/KALDORIX5 User Settings";

const SettingsFolder kSettingsFolders[] = {
    {"AnotherUsers",
     [](const fs::path& folder) {
       fs::create_directories(folder / kSettings);
       ASSERT_EQ(::chown((folder / kSettings).c_str(), kNobody, kNobody), 0);
     },
     2,
     "kxhost: cannot use the home home: home/User Support/KALDORIX5 User Settings is a folder of another user's "
     "(nobody), who could change what it holds"},
    {"RootsSeenByAnotherUser",
     [](const fs::path& folder) {
       fs::create_directories(folder / kSettings);
       handToNobody(folder / "home");
       ASSERT_EQ(::chown((folder / kSettings).c_str(), 0, 0), 0);
     },
     2, "kxhost: cannot use the home home: home/User Support/KALDORIX5 User Settings: Permission denied", true},
    {"TheUsersLinkToAFolderOfTheirs",
     [](const fs::path& folder) {
       fs::create_directories(folder / "home" / "User Support");
       fs::create_directory(folder / "presets");
       fs::create_symlink("../../presets", folder / kSettings);
       handToNobody(folder / "home");
       handToNobody(folder / "presets");
     },
     0, "", true},
    {"TheUsersLinkToAFolderOfTheirsTheyCannotWrite",
     [](const fs::path& folder) {
       fs::create_directories(folder / "home" / "User Support");
       fs::create_directory(folder / "presets");
       fs::permissions(folder / "presets", fs::perms(0555));
       fs::create_symlink("../../presets", folder / kSettings);
       handToNobody(folder / "home");
       handToNobody(folder / "presets");
     },
     2, "kxhost: cannot use the home home: home/User Support/KALDORIX5 User Settings: Permission denied", true},
};

void PrintTo(const SettingsFolder& c, std::ostream* os) { *os << c.name; }

class KxhostSettingsFolder : public ::testing::TestWithParam<SettingsFolder> {};

TEST_P(KxhostSettingsFolder, IsJudgedAtTheStart) {
  const SettingsFolder& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  std::string runAs;
  if (c.asNobody && !commandAsNobody(runAs)) GTEST_SKIP() << "no setpriv to run as another user";
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  c.lay(folder.path());
  EXPECT_EQ(startedAndQuit(folder.path(), "home", runAs), c.exitCode)
      << filesavetesting::contents(folder.path() / "out");
  if (c.exitCode == 0) {
    // The plug-in wrote its preset files where the link leads.
    EXPECT_FALSE(namesIn(folder.path() / "presets").empty());
    return;
  }
  EXPECT_EQ(filesavetesting::contents(folder.path() / "out"), c.refusal + kRemedy + "\n");
  EXPECT_EQ(namesIn(folder.path() / kSettings), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Folders, KxhostSettingsFolder, ::testing::ValuesIn(kSettingsFolders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
