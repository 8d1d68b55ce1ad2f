// A link another user made in a shared folder (sticky, anyone may write it)
// is one the system would not follow for this user: a save or an open
// through it, at any step of a chain, is refused, saying so, and changes
// nothing, whatever file it names. A link this user or the folder's owner
// made there, or one in a folder that is not shared so, is followed as any
// other.
#include "filesave/FileSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SaveTesting.h"
#include "UserName.h"
#include "filesave/FileSaveLock.h"
#include "filesave/FileText.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"
#include "support/WithoutFaccessat2.h"

namespace savelinks {
namespace {

namespace fs = std::filesystem;
using filesavetesting::contents;
using filesavetesting::othersIn;
using kxhost::TextOut;

const std::string kSaversDocument = "the saving user's own document\n";
const std::string kOpenFile = "another user's file anyone may write\n";
const std::string kLater = "the later save's text\n";

// The link "shared/x.svg", made by linkOwner in the folder "shared" (of
// sharedMode, owned by sharedOwner), names "kept/saver.svg" (the saving
// root's own, 0644) or "kept/open.svg" (nobody's, 0666). A chain names it
// through root's own link "mine/y.svg" first.
struct LinkCase {
  const char* name;
  mode_t sharedMode;
  uid_t sharedOwner;
  uid_t linkOwner;
  const char* target;
  bool chain;
  bool followed;
};

const LinkCase kLinkCases[] = {
    {"ByAnotherUserToTheSaversOwnFile", 01777, 0, kNobody, "saver.svg", false, false},
    {"ByAnotherUserToItsOwnFileAnyoneMayWrite", 01777, 0, kNobody, "open.svg", false, false},
    {"ByAnotherUserSecondInAChain", 01777, 0, kNobody, "saver.svg", true, false},
    {"ByTheFoldersOwner", 01777, kNobody, kNobody, "saver.svg", false, true},
    {"ByTheSaver", 01777, 0, 0, "saver.svg", false, true},
    {"ByTheSaverSecondInAChain", 01777, 0, 0, "open.svg", true, true},
    {"InAStickyFolderNotEveryoneMayWrite", 01775, 0, kNobody, "saver.svg", false, true},
    {"InAFolderEveryoneMayWriteNotSticky", 0777, 0, kNobody, "saver.svg", false, true},
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

void lay(const fs::path& file, const std::string& text, uid_t owner, mode_t mode) {
  std::ofstream(file, std::ios::binary) << text;
  ASSERT_EQ(::chown(file.c_str(), owner, owner), 0);
  ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

struct Laid {
  std::string text;
  struct stat info {};
};

Laid laidAt(const fs::path& file) {
  Laid laid{contents(file)};
  EXPECT_EQ(::stat(file.c_str(), &laid.info), 0);
  return laid;
}

class LinkInASharedFolder : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkInASharedFolder, IsFollowedOnlyWhereTheSystemsRuleWould) {
  const LinkCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's link";
  const TempFolder folder;
  const fs::path kept = folder.path() / "kept";
  const fs::path shared = folder.path() / "shared";
  fs::create_directory(kept);
  fs::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), c.sharedOwner, c.sharedOwner), 0);
  ASSERT_EQ(::chmod(shared.c_str(), c.sharedMode), 0);
  lay(kept / "saver.svg", kSaversDocument, 0, 0644);
  lay(kept / "open.svg", kOpenFile, kNobody, 0666);
  const fs::path link = shared / "x.svg";
  fs::create_symlink(kept / c.target, link);
  ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
  fs::path named = link;
  if (c.chain) {
    fs::create_directory(folder.path() / "mine");
    named = folder.path() / "mine" / "y.svg";
    fs::create_symlink(link, named);
  }
  const fs::path target = kept / c.target;
  const Laid saver = laidAt(kept / "saver.svg");
  const Laid open = laidAt(kept / "open.svg");
  const std::string refusal =
      "'" + link.string() + "' is a link in a folder anyone may write, made by another user: it is not followed";

  std::string read;
  try {
    const kxhost::SavedFileOpened opened = kxhost::openSavedFile(named, {});
    kxhost::FileChunks in(opened.fd);
    read = kxhost::readFileText(in, 1 << 20, "");
  } catch (const kxhost::FileReadError& e) {
    read = e.what();
  }
  const kxhost::SaveAnswer answer = kxhost::saveFile(named, [](TextOut& out) { out << kLater; });

  EXPECT_EQ(fs::read_symlink(link), target);
  EXPECT_EQ(othersIn(shared, {"x.svg"}), std::vector<std::string>{});
  EXPECT_EQ(othersIn(kept, {"saver.svg", "open.svg"}), std::vector<std::string>{});
  if (c.followed) {
    EXPECT_EQ(read, c.target == std::string("saver.svg") ? kSaversDocument : kOpenFile);
    EXPECT_EQ(answer.err, kNoErr) << answer.reason;
    EXPECT_EQ(contents(target), kLater);
    return;
  }
  EXPECT_EQ(read, refusal);
  EXPECT_EQ(answer.err, kIOErr);
  EXPECT_EQ(answer.reason, refusal);
  for (const auto& [file, earlier] : {std::pair{kept / "saver.svg", saver}, std::pair{kept / "open.svg", open}}) {
    const Laid now = laidAt(file);
    EXPECT_EQ(now.text, earlier.text) << file;
    EXPECT_EQ(now.info.st_mode, earlier.info.st_mode) << file;
    EXPECT_EQ(now.info.st_uid, earlier.info.st_uid) << file;
    EXPECT_EQ(now.info.st_ino, earlier.info.st_ino) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkInASharedFolder, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Owns the shared folder in the cases below: neither the saving user nor the
// one who lays the file.
constexpr uid_t kFolderOwner = kNobody - 1;
constexpr uid_t kThirdUser = kNobody - 2;

// A file ("x.svg", of fileMode, owned by fileOwner) or a pipe with a reader,
// laid in the folder "shared" (of sharedMode, owned by kFolderOwner), then
// opened and saved over by root, or by nobody where byNobody (whom an access
// ACL on the file lets write it where aclForNobody, its mode 0644 or less;
// the file's group nobody's where ofNobodysGroup).
// refused: both say that it is another user's; else the open reads it and
// the save says saveReason ("" where it is saved).
struct PlantedCase {
  const char* name;
  bool pipe;
  mode_t sharedMode;
  uid_t fileOwner;
  mode_t fileMode;
  bool byNobody;
  bool refused;
  std::string saveReason;
  bool aclForNobody = false;
  bool ofNobodysGroup = false;
};

const PlantedCase kPlantedCases[] = {
    {"AnotherUsersFileAnyoneMayWrite", false, 01777, kNobody, 0666, false, true, ""},
    {"AnotherUsersPipeWithAReader", true, 01777, kNobody, 0666, false, true, ""},
    {"AThirdUsersFileAnyoneMayWrite", false, 01777, kThirdUser, 0666, true, true, ""},
    {"AThirdUsersFileItsGroupMayWrite", false, 01777, kThirdUser, 0664, true, false, "Permission denied"},
    {"AThirdUsersFileTheSaversGroupMayWrite", false, 01777, kThirdUser, 0664, true, true, "", false, true},
    {"AThirdUsersFileAnAclLetsTheSaverWrite", false, 01777, kThirdUser, 0644, true, true, "", true},
    {"TheFoldersOwnersFile", false, 01777, kFolderOwner, 0666, false, false, ""},
    {"TheSaversOwnFile", false, 01777, kNobody, 0644, true, false, ""},
    {"AnotherUsersFileInAFolderNotSticky", false, 0777, kNobody, 0666, false, false, ""},
    {"AnotherUsersFileTheSaverMayNotWrite", false, 01777, kThirdUser, 0644, true, false, "Permission denied"},
};

void PrintTo(const PlantedCase& c, std::ostream* os) { *os << c.name; }

// An access ACL giving nobody read and write, the others mode's bits kept,
// set through its attribute (no setfacl needed): 0, or the system's reason.
int letNobodyWrite(const fs::path& file, mode_t mode) {
  struct Entry {
    uint16_t tag, perm;
    uint32_t id;
  };
  constexpr uint32_t kNoId = ~0u;
  const struct {
    uint32_t version = 2;
    Entry entries[5];
  } acl{2,
        {{0x01, uint16_t(mode >> 6 & 7), kNoId},
         {0x02, 6, kNobody},
         {0x04, uint16_t(mode >> 3 & 7), kNoId},
         {0x10, 6, kNoId},
         {0x20, uint16_t(mode & 7), kNoId}}};
  return ::setxattr(file.c_str(), "system.posix_acl_access", &acl, sizeof acl, 0) == 0 ? 0 : errno;
}

// Each case on this system, and on one without faccessat2, where the C
// library cannot ask the system about a descriptor.
class PlantedInASharedFolder : public ::testing::TestWithParam<std::tuple<PlantedCase, bool>> {};

TEST_P(PlantedInASharedFolder, IsNeitherWrittenNorReadUnlessTheSystemsRuleWouldTrustIt) {
  // Not a structured binding: the lambda below captures them.
  const PlantedCase& c = std::get<0>(GetParam());
  const bool withoutFaccessat2 = std::get<1>(GetParam());
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const TempFolder folder;
  const fs::path shared = filesavetesting::sharedFolderIn(folder.path(), kFolderOwner, c.sharedMode);
  ASSERT_FALSE(shared.empty());
  const fs::path file = shared / "x.svg";
  if (c.pipe) {
    ASSERT_EQ(::mkfifo(file.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileOwner), 0);
  } else {
    lay(file, kOpenFile, c.fileOwner, c.fileMode);
  }
  if (c.ofNobodysGroup) {
    ASSERT_EQ(::chown(file.c_str(), c.fileOwner, kNobody), 0);
  }
  if (c.aclForNobody) {
    if (const int error = letNobodyWrite(file, c.fileMode); error == EOPNOTSUPP)
      GTEST_SKIP() << "the file system keeps no ACLs";
    else
      ASSERT_EQ(error, 0) << std::strerror(error);
  }
  const kxhost::filesave::Descriptor reader(c.pipe ? ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1);
  ASSERT_EQ(reader.fd() >= 0, c.pipe);
  struct stat earlier {};
  ASSERT_EQ(::lstat(file.c_str(), &earlier), 0);

  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&] {
        if (withoutFaccessat2 && !hideFaccessat2()) return std::vector<std::string>{"the system took no filter"};
        std::string read;
        try {
          kxhost::FileChunks in(kxhost::openSavedFile(file, {}).fd);
          read = kxhost::readFileText(in, 1 << 20, "");
        } catch (const kxhost::FileReadError& e) {
          read = e.what();
        }
        return std::vector<std::string>{read, kxhost::saveFile(file, [](TextOut& out) { out << kLater; }).reason};
      },
      {.asNobody = c.byNobody, .alarmSeconds = 20}));

  ASSERT_EQ(said.signal, 0);
  ASSERT_EQ(said.fields.size(), 2u);
  if (c.refused) {
    const std::string refusal = "'" + file.string() + "' is a " + (c.pipe ? "pipe" : "file") +
                                " in a folder anyone may write, made by another user, " +
                                kxhost::userName(c.fileOwner) + ": it is neither written nor read";
    EXPECT_EQ(said.fields, (std::vector<std::string>{refusal, refusal}));
    struct stat now {};
    ASSERT_EQ(::lstat(file.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, earlier.st_ino);
    EXPECT_EQ(now.st_mode, earlier.st_mode);
    char byte = 0;
    if (c.pipe)
      EXPECT_LE(::read(reader.fd(), &byte, 1), 0) << "the pipe's reader got the document";
    else
      EXPECT_EQ(contents(file), kOpenFile);
  } else {
    EXPECT_EQ(said.fields[0], kOpenFile);
    EXPECT_EQ(said.fields[1], c.saveReason);
    EXPECT_EQ(contents(file), c.saveReason.empty() ? kLater : kOpenFile);
  }
  EXPECT_EQ(othersIn(shared, {"x.svg"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedInASharedFolder,
                         ::testing::Combine(::testing::ValuesIn(kPlantedCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_WithoutFaccessat2" : "");
                         });

// Another user's file or pipe in a shared folder ("x.svg", owned by a third
// user) that this user (nobody) may not write when its name is looked at
// (0444), and that its owner opens to all (0666), or replaces with a link to
// this user's own document or to a folder, before the save or the open opens it:
// judged on what was opened, it is neither written nor read, and the link not
// followed, not even to look at what it names.
struct ChangedCase {
  const char* name;
  bool pipe;
  bool save;
  bool linkPut = false;
  bool toAFolder = false;
};

const ChangedCase kChangedCases[] = {
    {"FileSaved", false, true},
    {"FileOpened", false, false},
    {"PipeSaved", true, true},
    {"PipeOpened", true, false},
    {"FileSavedOnceALinkIsPutInItsPlace", false, true, true},
    {"FileOpenedOnceALinkIsPutInItsPlace", false, false, true},
    {"FileSavedOnceALinkToAFolderIsPutInItsPlace", false, true, true, true},
    {"FileOpenedOnceALinkToAFolderIsPutInItsPlace", false, false, true, true},
};

void PrintTo(const ChangedCase& c, std::ostream* os) { *os << c.name; }

class ChangedBetweenTheLookAndTheOpen : public ::testing::TestWithParam<ChangedCase> {};

TEST_P(ChangedBetweenTheLookAndTheOpen, IsJudgedOnWhatWasOpened) {
  const ChangedCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const TempFolder folder;
  const fs::path shared = filesavetesting::sharedFolderIn(folder.path(), kFolderOwner, 01777);
  ASSERT_FALSE(shared.empty());
  const fs::path file = shared / "x.svg";
  if (c.pipe) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0444), 0);
    ASSERT_EQ(::chown(file.c_str(), kThirdUser, kThirdUser), 0);
  } else {
    lay(file, kOpenFile, kThirdUser, 0444);
  }
  // The pipe's other end: a reader for the save, a writer that wrote the
  // file's text for the open (open to read too, so that it never waits).
  const kxhost::filesave::Descriptor otherEnd(
      !c.pipe ? -1 : ::open(file.c_str(), (c.save ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC));
  ASSERT_EQ(otherEnd.fd() >= 0, c.pipe);
  if (c.pipe && !c.save) {
    ASSERT_EQ(::write(otherEnd.fd(), kOpenFile.data(), kOpenFile.size()), ssize_t(kOpenFile.size()));
  }
  const fs::path own = folder.path() / "own.svg";
  lay(own, kSaversDocument, kNobody, 0644);
  const fs::path ownFolder = folder.path() / "own";
  fs::create_directory(ownFolder);
  const fs::path linkedTo = c.toAFolder ? ownFolder : own;
  const auto change = [&] {
    if (!c.linkPut) return ::chmod(file.c_str(), 0666) == 0;
    return ::unlink(file.c_str()) == 0 && ::symlink(linkedTo.c_str(), file.c_str()) == 0 &&
           ::lchown(file.c_str(), kThirdUser, kThirdUser) == 0;
  };
  bool changed = false;
  const filesavetesting::Said said = filesavetesting::saidWithTheNameChanged(
      [&] {
        const kxhost::SaveOptions options{.lockWait = std::chrono::milliseconds(200)};
        const auto later = [](TextOut& out) { out << kLater; };
        if (c.save) return std::vector<std::string>{kxhost::saveFile(file, later, options).reason};
        try {
          const kxhost::SavedFileOpened opened = kxhost::openSavedFile(file, options);
          kxhost::FileChunks in(opened.fd, opened.bound);
          return std::vector<std::string>{"read: " + kxhost::readFileText(in, 1 << 20, "")};
        } catch (const kxhost::FileReadError& e) {
          return std::vector<std::string>{e.what()};
        }
      },
      {.asNobody = true, .alarmSeconds = 20}, [&] { changed = change(); });

  EXPECT_TRUE(changed);
  ASSERT_EQ(said.signal, 0);
  const std::string refusal =
      "'" + file.string() +
      (c.linkPut ? "' is a link in a folder anyone may write, made by another user: it is not followed"
                 : std::string("' is a ") + (c.pipe ? "pipe" : "file") +
                       " in a folder anyone may write, made by another user, " + kxhost::userName(kThirdUser) +
                       ": it is neither written nor read");
  EXPECT_EQ(said.fields, std::vector<std::string>{refusal});
  EXPECT_EQ(contents(own), kSaversDocument);
  // The link is not read through: whether this user may follow it is the
  // system's setting.
  if (c.linkPut) {
    EXPECT_EQ(fs::read_symlink(file), linkedTo);
  } else if (!c.pipe) {
    EXPECT_EQ(contents(file), kOpenFile);
  } else {
    char got[64];
    const ssize_t left = ::read(otherEnd.fd(), got, sizeof got);
    EXPECT_EQ(c.save ? std::string() : kOpenFile, std::string(got, size_t(std::max<ssize_t>(left, 0))))
        << (c.save ? "the pipe's reader got the document" : "the open read the pipe");
  }
  EXPECT_EQ(othersIn(shared, {"x.svg"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedBetweenTheLookAndTheOpen, ::testing::ValuesIn(kChangedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace savelinks
