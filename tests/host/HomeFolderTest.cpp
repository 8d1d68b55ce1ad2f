/*
 * Checks who may read, write or replace what lies in a host's home folder, by laying real folders,
 * links, owners and modes in a temporary folder and asking the host about them. Four tables hold
 * the cases: homes found at a start, ways to name a home, leftovers of the write check, and the
 * folders written in a home. Each case's lay function runs first, then the call under test, then
 * the comparison with the modes, names or refusal the case expects. Cases that need another user's
 * files are skipped unless the tests run as root.
 */
#include "HomeFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Host.h"
#include "PrivateGroup.h"
#include "filesave/FileText.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace {

namespace fs = std::filesystem;

// Gives the permission bits with the set-id and sticky bits, so a shared folder reads as 01777, or
// -1 where nothing can be examined. lstat doesn't follow a link at the end of the path, so a link
// is not mistaken for its target.
int modeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The folders a host makes in a home, and its preferences, are its user's
// alone, whatever the umask.
TEST(HomeFolder, WhatTheHostMakesIsItsUsersAlone) {
  TempFolder folder;
  const fs::path home = folder.path() / "home";
  // With 022, plain creation would give 0755 and 0644, so the modes expected below must come from
  // the host. The umask belongs to the whole process: the old one is kept here and put back before
  // the first expectation.
  const mode_t umask = ::umask(022);
  const std::error_code made = kxhost::privateFoldersMade(home / "User Support");
  kxhost::Preferences prefs(home / "Preferences" / "p.txt", kxhost::Durability::unflushed);
  // Has to run while the changed umask holds, since the mode of p.txt is checked below.
  const AIErr put = prefs.put("P", "K", int32_t{1});
  ::umask(umask);
  // An error code converts to false when there was no error.
  EXPECT_FALSE(made);
  EXPECT_EQ(put, kNoErr);
  EXPECT_EQ(modeOf(home), 0700);
  EXPECT_EQ(modeOf(home / "User Support"), 0700);
  EXPECT_EQ(modeOf(home / "Preferences"), 0700);
  EXPECT_EQ(modeOf(home / "Preferences" / "p.txt"), 0600);
  // A regular file in the middle of the path is reported as an error code; nothing is thrown or
  // replaced.
  EXPECT_EQ(kxhost::privateFoldersMade(home / "Preferences" / "p.txt" / "below").message(), "Not a directory");
}

// A home an earlier version left, as a host finds it at its start: the
// folders it names and its preferences, each with the mode laid (-1: not
// there), and the mode each has after. Only what is this user's own and
// open to others is closed; the home itself is the user's choice.
struct EarlierHome {
  // Also the suffix of the test's name, so it must be unique in its table and made of letters and
  // digits. The test compares it too, to know the case that needs root.
  const char* name;
  std::function<void(const fs::path& home)> lay;
  // Paths are relative to the home, and "" is the home itself.
  std::vector<std::pair<const char*, int>> after;
};

const char* const kPreferencesFile = "Preferences/KXHost Preferences.txt";

// Lays a folder when mode carries S_IFDIR, otherwise a file holding one preference. For example,
// S_IFDIR | 01777 makes a folder and then sets 01777 on it.
void laid(const fs::path& path, int mode) {
  if (mode & S_IFDIR) {
    fs::create_directories(path);
  } else {
    fs::create_directories(path.parent_path());
    // The start reads this as the preferences file, so it must stay a line the host can parse:
    // Display/Scaling is read back as 1.0.
    std::ofstream(path) << "Display/Scaling\tr\t1\n";
  }
  // Set after creation because the umask would narrow a mode given at creation. The mask drops the
  // file type bits and keeps the sticky and set-id ones.
  fs::permissions(path, fs::perms(mode & 07777));
}

const EarlierHome kEarlierHomes[] = {
    {"OpenToOthersClosed",
     [](const fs::path& home) {
       // The home stays at 0755 while the folders in it are closed.
       fs::permissions(home, fs::perms(0755));
       laid(home / "Preferences", S_IFDIR | 0755);
       laid(home / kPreferencesFile, 0644);
       laid(home / "User Support", S_IFDIR | 0775);
       // Search permission alone, without reading or writing, already counts as open to others.
       laid(home / "Plug-ins", S_IFDIR | 0711);
       laid(home / "Application", S_IFDIR | 0750);
     },
     {{"", 0755},
      {"Preferences", 0700},
      {kPreferencesFile, 0600},
      {"User Support", 0700},
      {"Plug-ins", 0700},
      {"Application", 0700}}},
    {"SharedFolderAndLinkLeft",
     [](const fs::path& home) {
       // The sticky bit marks a folder meant to be shared, so its mode stays.
       laid(home / "User Support", S_IFDIR | 01777);
       laid(home / "elsewhere.txt", 0644);
       fs::create_directories(home / "Preferences");
       // The target is resolved from Preferences, so it is elsewhere.txt in the home. That file
       // must keep 0644: closing the preferences must not reach through the link.
       fs::create_symlink("../elsewhere.txt", home / kPreferencesFile);
     },
     {{"User Support", 01777}, {"elsewhere.txt", 0644}}},
    {"AnotherUsersLeft",
     [](const fs::path& home) {
       laid(home / "Preferences", S_IFDIR | 0755);
       laid(home / kPreferencesFile, 0644);
       laid(home / "User Support", S_IFDIR | 0755);
       handToNobody(home / "Preferences");
       handToNobody(home / "User Support");
     },
     {{"Preferences", 0755}, {kPreferencesFile, 0644}, {"User Support", 0755}}},
    {"GroupFolderLeft",
     [](const fs::path& home) {
       // The set-group-ID bit marks a folder kept for a group. It is left alone with group write
       // (02770) and without it (02750).
       laid(home / "User Support", S_IFDIR | 02770);
       laid(home / "Plug-ins", S_IFDIR | 02750);
     },
     {{"User Support", 02770}, {"Plug-ins", 02750}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const EarlierHome& c, std::ostream* os) { *os << c.name; }

class EarlierHomeTest : public ::testing::TestWithParam<EarlierHome> {};

TEST_P(EarlierHomeTest, ClosedWhereItIsThisUsersOwn) {
  const EarlierHome& c = GetParam();
  if (std::string(c.name) == "AnotherUsersLeft" && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  TempFolder home;
  c.lay(home.path());
  // Making the host is the start under test; the modes are read while it is still alive.
  kxhost::Host host{testHostOptions({home.path()})};
  for (const auto& [path, mode] : c.after) EXPECT_EQ(modeOf(home.path() / path), mode) << path;
  // Closing or leaving the file must not cost its contents. GroupFolderLeft lays no preferences
  // file, and 1.0 is expected there too.
  EXPECT_EQ(host.preferences().get<double>("Display", "Scaling"), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Homes, EarlierHomeTest, ::testing::ValuesIn(kEarlierHomes),
                         [](const auto& info) { return std::string(info.param.name); });

// A start that finds its home private changes nothing in it: not even the
// time its folders' and preferences' modes last changed.
TEST(HomeFolder, AStartThatFindsItPrivateChangesNothing) {
  TempFolder home;
  { kxhost::Host first{testHostOptions({home.path()})}; }
  // Made before the times are read, so that the second start finds this folder already there and
  // private.
  kxhost::privateFoldersMade(home.path() / "User Support");
  // Compares the status change time, which a chmod moves even when it sets the mode already there.
  // A start that sets modes without looking first would therefore fail. info starts zeroed, so a
  // path that isn't there gives {0, 0}, and making it would show as a change.
  const auto changed = [&home](const char* path) {
    struct stat info {};
    ::lstat((home.path() / path).c_str(), &info);
    return std::pair{info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
  };
  const auto before = std::vector{changed("Preferences"), changed(kPreferencesFile), changed("User Support")};
  { kxhost::Host second{testHostOptions({home.path()})}; }
  EXPECT_EQ((std::vector{changed("Preferences"), changed(kPreferencesFile), changed("User Support")}), before);
}

// A home as the user names it, below a folder laid for the case: why it is
// refused (FOLDER standing for that folder's whole name), "" where it is not,
// and the folders that are there after, made where they were missing. A case
// that needs the user's primary group to be the user's private group says so.
struct HomeWay {
  const char* name;
  std::function<void(const fs::path& folder)> lay;
  // Relative to the case's folder, and passed on as written: dots, links and a final "/." reach
  // the judgement unresolved.
  const char* home;
  std::string refusal;
  // Each is expected with mode 0700, so list just the folders the call makes, not those laid
  // beforehand.
  std::vector<const char*> folders = {};
  // Skips the case unless root runs it, and adds the check that nothing was made in real/home.
  bool anotherUsers = false;
  bool privateGroup = false;
};

// A folder whose group is a shared one: nobody's primary group, which is not
// the user's (the tests that lay it run as root).
void sharedGroupLaid(const fs::path& folder, int mode) {
  laid(folder, mode);
  // A user ID of -1 leaves the owner as it is, so the group is the one thing that differs from a
  // folder of the user's own.
  ASSERT_EQ(::chown(folder.c_str(), uid_t(-1), kNobody), 0);
}

// An access ACL given to a folder through its attribute, in the kernel's form
// (no setfacl needed): the owner, nobody and the group as named, a mask of
// maskBits (the mode's group bits then), none for others. The test is
// skipped where the file system keeps no ACL.
void aclGiven(const fs::path& folder, uint16_t maskBits) {
  const struct {
    uint16_t tag, bits;
    // ~0u fills the field in the entries that name no user or group of their own.
    uint32_t id;
  } entries[] = {{0x01, 7, ~0u}, {0x02, 7, kNobody}, {0x04, 7, ~0u}, {0x10, maskBits, ~0u}, {0x20, 0, ~0u}};
  std::string bytes;
  const auto put = [&bytes](uint32_t value, int count) {
    // Lowest byte first, whatever the machine's own order: put(2, 4) appends 2, 0, 0, 0.
    for (int k = 0; k < count; ++k) bytes += char(value >> (8 * k) & 0xff);
  };
  // A version number of four bytes comes first, then eight bytes for each entry: 4 + 5 * 8 = 44 in
  // total. The entries must stay in ascending order of tag, or the kernel refuses the list.
  put(2, 4);
  for (const auto& entry : entries) {
    put(entry.tag, 2);
    put(entry.bits, 2);
    put(entry.id, 4);
  }
  if (::setxattr(folder.c_str(), "system.posix_acl_access", bytes.data(), bytes.size(), 0) != 0)
    GTEST_SKIP() << "no ACL here: " << std::strerror(errno);
}

const HomeWay kHomeWays[] = {
    {"MissingMadeWithTheFoldersAbove", [](const fs::path&) {}, "a/b/home", "", {"a", "a/b", "a/b/home"}},
    {"OwnLinkFollowed",
     [](const fs::path& folder) {
       fs::create_directory(folder / "real");
       fs::create_symlink("real", folder / "link");
     },
     "link/home",
     "",
     {"real/home"}},
    {"OwnLinksInAChain",
     [](const fs::path& folder) {
       fs::create_directories(folder / "real");
       fs::create_symlink(folder / "real", folder / "absolute");
       // One link leads to another, here through a relative target with a leading dot and a
       // trailing slash, and there through an absolute one.
       fs::create_symlink("./absolute/", folder / "relative");
     },
     "relative/home",
     "",
     {"real/home"}},
    {"DotsAfterALinkClimbFromWhereItLeads",
     [](const fs::path& folder) {
       fs::create_directories(folder / "real" / "inner");
       // link/.. is the parent of real/inner, which is real. Removing the dots by text alone would
       // give home directly in the case's folder, and the expected real/home would be missing.
       fs::create_symlink("real/inner", folder / "link");
     },
     "link/../home",
     "",
     {"real/home"}},
    {"StickyFolderAboveTaken",
     [](const fs::path& folder) { laid(folder / "shared", S_IFDIR | 01777); },
     "shared/home",
     "",
     {"shared/home"}},
    {"LinkLoop", [](const fs::path& folder) { fs::create_symlink("loop", folder / "loop"); }, "loop/home",
     "Too many levels of symbolic links"},
    {"BelowAFile", [](const fs::path& folder) { std::ofstream(folder / "file"); }, "file/home", "Not a directory"},
    {"UsersPrivateGroupMayWrite", [](const fs::path& folder) { laid(folder / "home", S_IFDIR | 0770); }, "home", "",
     {}, false, true},
    {"SharedGroupMayWrite", [](const fs::path& folder) { sharedGroupLaid(folder / "home", S_IFDIR | 0770); }, "home",
     "FOLDER/home is a folder others may write", {}, true},
    {"AboveUsersPrivateGroupMayWrite",
     [](const fs::path& folder) {
       laid(folder / "ours", S_IFDIR | 0775);
       // Group write is accepted on both levels, since the private group has no other member.
       laid(folder / "ours" / "inner", S_IFDIR | 0775);
     },
     "ours/inner/home", "", {"ours/inner/home"}, false, true},
    {"UsersPrivateGroupWithANamedUserWhoMayWrite",
     [](const fs::path& folder) {
       laid(folder / "home", S_IFDIR | 0770);
       // The group is still private, but the list lets nobody write as well, so the group's
       // membership alone can't decide.
       aclGiven(folder / "home", 7);
     },
     "home", "FOLDER/home is a folder others may write", {}, false, true},
    {"AboveUsersPrivateGroupWithANamedUserWhoMayWrite",
     [](const fs::path& folder) {
       laid(folder / "ours", S_IFDIR | 0775);
       aclGiven(folder / "ours", 7);
     },
     "ours/home", "FOLDER/ours is a folder others may write, without the sticky bit", {}, false, true},
    {"ANamedUserWhomTheMaskLetsNotWrite",
     [](const fs::path& folder) {
       laid(folder / "ours", S_IFDIR | 0755);
       // The same entry for nobody as above, but the mask takes its write permission away, so the
       // folder is accepted.
       aclGiven(folder / "ours", 5);
     },
     "ours/home", "", {"ours/home"}},
    {"AboveASharedGroupMayWrite", [](const fs::path& folder) { sharedGroupLaid(folder / "group", S_IFDIR | 0775); },
     "group/home", "FOLDER/group is a folder others may write, without the sticky bit", {}, true},
    {"StickyHome", [](const fs::path& folder) { laid(folder / "home", S_IFDIR | 01777); }, "home/.",
     "FOLDER/home is a folder others may write"},
    {"ClimbedIntoAStickyFolder",
     [](const fs::path& folder) {
       laid(folder / "shared", S_IFDIR | 01777);
       // The path names shared itself once the dots are followed. The sticky bit is enough for a
       // folder above a home, where others can't replace the user's entries, but not for the home,
       // where others could add their own.
       laid(folder / "shared" / "inner", S_IFDIR | 0700);
     },
     "shared/inner/..", "FOLDER/shared is a folder others may write"},
    {"AboveMayBeWrittenByOthers", [](const fs::path& folder) { laid(folder / "open", S_IFDIR | 0777); }, "open/home",
     "FOLDER/open is a folder others may write, without the sticky bit"},
    {"AnotherUsersLinkToOwnFolder",
     [](const fs::path& folder) {
       fs::create_directory(folder / "real");
       laid(folder / "shared", S_IFDIR | 01777);
       fs::create_symlink("../real", folder / "shared" / "link");
       // lchown changes the link and not the folder it leads to, so real remains the user's own
       // and the link's owner is the sole reason to refuse.
       ASSERT_EQ(::lchown((folder / "shared" / "link").c_str(), kNobody, kNobody), 0);
     },
     "shared/link/home",
     "FOLDER/shared/link is a link made by another user: it is not followed",
     {},
     true},
    {"AnotherUsersFolderAbove",
     [](const fs::path& folder) {
       fs::create_directory(folder / "theirs");
       handToNobody(folder / "theirs");
     },
     "theirs/home",
     "FOLDER/theirs is a folder of another user's (nobody), who could change what it holds",
     {},
     true},
};

void PrintTo(const HomeWay& c, std::ostream* os) { *os << c.name; }

class HomeWayTest : public ::testing::TestWithParam<HomeWay> {};

TEST_P(HomeWayTest, RefusedUnlessTheUsersOwn) {
  const HomeWay& c = GetParam();
  if (c.anotherUsers && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  // Whether the primary group is private depends on the machine's accounts, so it is asked at run
  // time.
  if (c.privateGroup && !kxhost::isPrivateGroup(::geteuid(), ::getegid()))
    GTEST_SKIP() << "the user's primary group has other members here";
  TempFolder folder;
  c.lay(folder.path());
  // A skip or return inside lay ends that function alone; without this line the test would go on
  // with a folder that lacks its access list.
  if (IsSkipped()) return;
  // An accepted home is also made by this call, which is why the folders can be checked right
  // after it.
  const std::string refusal = kxhost::homeRefusal(folder.path() / c.home);
  std::string expected = c.refusal;
  // The refusals give names with links resolved, and the temporary folder may itself be reached
  // through a link, so the canonical name is put in.
  if (const size_t at = expected.find("FOLDER"); at != std::string::npos)
    expected.replace(at, 6, fs::canonical(folder.path()).string());
  EXPECT_EQ(refusal, expected);
  for (const char* made : c.folders) EXPECT_EQ(modeOf(folder.path() / made), 0700) << made;
  if (c.anotherUsers) {
    // This matters to the case with nobody's link to real: a refusal must come before anything is
    // made through the link.
    EXPECT_FALSE(fs::exists(folder.path() / "real" / "home"));
  }
}

INSTANTIATE_TEST_SUITE_P(Homes, HomeWayTest, ::testing::ValuesIn(kHomeWays),
                         [](const auto& info) { return std::string(info.param.name); });

// A home given by a name relative to the current folder is judged with the
// folders above that one.
TEST(HomeFolder, ARelativeHomeIsJudgedWithTheFoldersAboveTheCurrentOne) {
  TempFolder folder;
  laid(folder.path() / "open", S_IFDIR | 0777);
  // The current folder belongs to the whole process. It is put back before the expectations and
  // before the temporary folder is removed.
  const fs::path here = fs::current_path();
  fs::current_path(folder.path() / "open");
  const std::string refusal = kxhost::homeRefusal("home");
  fs::current_path(here);
  EXPECT_EQ(refusal,
            (fs::canonical(folder.path()) / "open").string() + " is a folder others may write, without the sticky bit");
  // A refused home is not left behind half made.
  EXPECT_FALSE(fs::exists(folder.path() / "open" / "home"));
}

// The write check in a folder, as a killed check or something else left its
// name: what the folder holds after it, and why it failed ("" where it did
// not). What is laid is the check's name unless named.
struct WriteCheck {
  const char* name;
  std::function<void(const fs::path& folder, const fs::path& check)> lay;
  // Listed in sorted order, as the test sorts the names it finds before comparing them.
  std::vector<std::string> left;
  std::string refusal = "";
};

const WriteCheck kWriteChecks[] = {
    {"NothingLeft", [](const fs::path&, const fs::path&) {}, {}},
    {"OwnLeftoverRemoved", [](const fs::path&, const fs::path& check) { std::ofstream(check) << "left"; }, {}},
    {"OwnFileOfTwoLinksLeft",
     [](const fs::path& folder, const fs::path& check) {
       std::ofstream(check) << "kept";
       // With a second link the file is more than the check's own leftover, so neither name may be
       // removed.
       fs::create_hard_link(check, folder / "kept");
     },
     {".kxhost-write-check", "kept"}},
    {"FolderLeft",
     [](const fs::path&, const fs::path& check) { fs::create_directory(check); },
     {".kxhost-write-check"}},
    {"LinkLeft",
     [](const fs::path& folder, const fs::path& check) {
       std::ofstream(folder / "kept") << "kept";
       // The link leads to a file with contents, so a check that opened its name without care for
       // links would show as a change in kept.
       fs::create_symlink("kept", check);
     },
     {".kxhost-write-check", "kept"}},
    {"AnotherUsersFileLeft",
     [](const fs::path&, const fs::path& check) {
       std::ofstream(check) << "kept";
       ASSERT_EQ(::chown(check.c_str(), kNobody, kNobody), 0);
     },
     {".kxhost-write-check"}},
    {"EveryNumberedNameHeld",
     [](const fs::path&, const fs::path& check) {
       fs::create_directory(check);
       // Takes the plain name and the suffixes -1 to -7, eight in all. The expected refusal is
       // still empty: with these names held the check has to pass and leave them as they were.
       for (int k = 1; k <= 7; ++k) fs::create_directory(check.string() + "-" + std::to_string(k));
     },
     {".kxhost-write-check", ".kxhost-write-check-1", ".kxhost-write-check-2", ".kxhost-write-check-3",
      ".kxhost-write-check-4", ".kxhost-write-check-5", ".kxhost-write-check-6", ".kxhost-write-check-7"}},
};

void PrintTo(const WriteCheck& c, std::ostream* os) { *os << c.name; }

class WriteCheckTest : public ::testing::TestWithParam<WriteCheck> {};

TEST_P(WriteCheckTest, LeavesNothingOfItsOwn) {
  const WriteCheck& c = GetParam();
  if (std::string(c.name) == "AnotherUsersFileLeft" && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  TempFolder folder;
  c.lay(folder.path(), folder.path() / kxhost::kWriteCheckName);
  std::string refusal;
  try {
    kxhost::checkCanWriteIn(folder.path());
  } catch (const kxhost::FileWriteError& e) {
    // Turned into text so that success and failure are compared in the same way; an exception of
    // another type would fail the test.
    refusal = e.what();
  }
  EXPECT_EQ(refusal, c.refusal);
  std::vector<std::string> left = filesavetesting::othersIn(folder.path(), {});
  // A folder is listed in no particular order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, c.left);
  for (const fs::path& kept : {folder.path() / "kept", folder.path() / kxhost::kWriteCheckName}) {
    // This follows links, so for a link laid at the check's name the target's contents are
    // compared. Folders and missing names are passed over.
    if (fs::is_regular_file(kept)) {
      EXPECT_EQ(filesavetesting::contents(kept), "kept");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Names, WriteCheckTest, ::testing::ValuesIn(kWriteChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// A home as the start finds it, the plug-in's folder named "User
// Support/Settings", and the start's judgement of the folders written in it
// (HOME standing for the home's whole name), asked by this user or, when
// asNobody, by nobody, to whom the home then belongs. Every case lays another
// user's folder where the start does not look: in a folder of the home that
// is not the host's.
struct WrittenFolders {
  const char* name;
  // May also lay things beside the home, through "..", to stand for folders elsewhere.
  std::function<void(const fs::path& home)> lay;
  std::string refusal;
  bool asNobody = false;
};

// A folder made below the home, and given to nobody.
void othersLaid(const fs::path& folder) {
  // The folders above are made where missing but stay root's; the chown reaches the last one
  // alone. For Preferences/a/b, just b becomes nobody's, so the search has to go down to it.
  fs::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
}

const char* const kPluginFolder = "User Support/Settings";

const WrittenFolders kWrittenFolders[] = {
    {"NothingThereYet", [](const fs::path&) {}, ""},
    {"OwnFoldersBelow", [](const fs::path& home) { fs::create_directories(home / kPluginFolder / "inner"); }, ""},
    {"AnotherUsersPluginFolder", [](const fs::path& home) { othersLaid(home / kPluginFolder); },
     "HOME/User Support/Settings is a folder of another user's (nobody), who could change what it holds"},
    {"AnotherUsersFolderDeepBelow", [](const fs::path& home) { othersLaid(home / "Preferences" / "a" / "b"); },
     "HOME/Preferences/a/b is a folder of another user's (nobody), who could change what it holds"},
    {"AnotherUsersFolderInASharedFolder",
     [](const fs::path& home) {
       laid(home / "User Support", S_IFDIR | 01777);
       // Others may make folders in a sticky folder as a matter of course, so one that is not the
       // plug-in's is no reason to refuse.
       othersLaid(home / "User Support" / "theirs");
     },
     ""},
    {"AnotherUsersPluginFolderInASharedFolder",
     [](const fs::path& home) {
       laid(home / "User Support", S_IFDIR | 01777);
       // The same sticky folder, but now the entry is the one the plug-in writes in, so its owner
       // counts.
       othersLaid(home / kPluginFolder);
     },
     "HOME/User Support/Settings is a folder of another user's (nobody), who could change what it holds"},
    {"AnotherUsersLinkAtThePluginFoldersName",
     [](const fs::path& home) {
       laid(home / "User Support", S_IFDIR | 01777);
       // The test has already made this folder, and create_directory leaves an existing one as it
       // is.
       fs::create_directory(home / "mine");
       fs::create_symlink("../mine", home / kPluginFolder);
       ASSERT_EQ(::lchown((home / kPluginFolder).c_str(), kNobody, kNobody), 0);
     },
     "HOME/User Support/Settings is a link made by another user: it is not followed"},
    {"OwnLinkToAFolderElsewhere",
     [](const fs::path& home) {
       fs::create_directories(home / "User Support");
       fs::create_directory(home / ".." / "elsewhere");
       // Resolved from User Support, two steps up is the folder that holds the home, so this leads
       // to elsewhere beside the home.
       fs::create_symlink("../../elsewhere", home / kPluginFolder);
     },
     ""},
    {"OwnLinkToAFolderHoldingAnotherUsers",
     [](const fs::path& home) {
       fs::create_directories(home / "User Support");
       othersLaid(home / ".." / "elsewhere" / "theirs");
       // The user's own link at the plug-in folder is followed and its target searched. The
       // refusal names the find by its path through the link, not by where it really lies.
       fs::create_symlink("../../elsewhere", home / kPluginFolder);
     },
     "HOME/User Support/Settings/theirs is a folder of another user's (nobody), who could change what it holds"},
    {"OwnLinkToAHostFolderElsewhere",
     [](const fs::path& home) {
       othersLaid(home / ".." / "elsewhere" / "theirs");
       // A host folder that is itself a link is followed in the same way; its target is one step
       // up, as the link lies directly in the home.
       fs::create_symlink("../elsewhere", home / "Preferences");
     },
     "HOME/Preferences/theirs is a folder of another user's (nobody), who could change what it holds"},
    {"LinksBelowNotFollowed",
     [](const fs::path& home) {
       othersLaid(home / ".." / "elsewhere");
       fs::create_directories(home / "Plug-ins");
       // A link met further down is not followed, so nobody's folder behind it doesn't count.
       fs::create_symlink("../../elsewhere", home / "Plug-ins" / "link");
     },
     ""},
    {"RootsPluginFolderSeenByAnotherUser",
     [](const fs::path& home) {
       fs::create_directories(home / kPluginFolder);
       handToNobody(home);
       // A folder of root's is not refused as another user's. What refuses it here is that nobody,
       // who asks, can't write in it.
       ASSERT_EQ(::chown((home / kPluginFolder).c_str(), 0, 0), 0);
     },
     "HOME/User Support/Settings: Permission denied", true},
    {"OwnFolderBelowThatCannotBeWritten",
     [](const fs::path& home) {
       // Owned by the user who asks, yet without write permission, so ownership alone is not
       // enough.
       laid(home / "Application" / "kept", S_IFDIR | 0555);
       handToNobody(home);
     },
     "HOME/Application/kept: Permission denied", true},
    {"OwnLinkToAFolderThatCannotBeWritten",
     [](const fs::path& home) {
       // The same through the plug-in folder's link: the target's mode decides, and the refusal
       // gives the link's name.
       laid(home / ".." / "elsewhere", S_IFDIR | 0555);
       fs::create_directories(home / "User Support");
       fs::create_symlink("../../elsewhere", home / kPluginFolder);
       handToNobody(home);
       handToNobody(home / ".." / "elsewhere");
     },
     "HOME/User Support/Settings: Permission denied", true},
};

void PrintTo(const WrittenFolders& c, std::ostream* os) { *os << c.name; }

class WrittenFoldersTest : public ::testing::TestWithParam<WrittenFolders> {};

TEST_P(WrittenFoldersTest, AreTheUsersOwnAndWritable) {
  const WrittenFolders& c = GetParam();
  // Applies to the whole table, because the line that lays mine/theirs below gives a folder away
  // in each case.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's";
  TempFolder folder;
  // Lets nobody pass through the temporary folder; otherwise the cases asked as nobody would fail
  // above the home.
  fs::permissions(folder.path(), fs::perms(0755));
  const fs::path home = folder.path() / "home";
  fs::create_directory(home);
  // Laid for each case in a folder that isn't the host's: a search of the whole home would find it
  // and refuse the cases that expect "".
  othersLaid(home / "mine" / "theirs");
  c.lay(home);
  // The question is asked in a child process, so that becoming nobody doesn't change the user of
  // the tests that follow. The answer comes back as text.
  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&] {
        // Paths are shown unchanged, so HOME is replaced below by the home's name as given,
        // without resolving links.
        return std::vector<std::string>{kxhost::writtenFoldersRefusal(
            home, {home / kPluginFolder}, [](const fs::path& path) { return path.string(); })};
      },
      {.asNobody = c.asNobody}));
  // Must stop the test here: a child that died sends no field, and front() on an empty list is
  // undefined.
  ASSERT_EQ(said.fields.size(), 1u) << "the child ended with signal " << said.signal;
  std::string expected = c.refusal;
  if (const size_t at = expected.find("HOME"); at != std::string::npos) expected.replace(at, 4, home.string());
  EXPECT_EQ(said.fields.front(), expected);
}

INSTANTIATE_TEST_SUITE_P(Homes, WrittenFoldersTest, ::testing::ValuesIn(kWrittenFolders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
