// A save replaces the file whole or not at all: whatever stops it (a write the
// system refuses, the bound, a signal), the earlier file stays byte for byte;
// a save that failed leaves no file of its own behind, one that was killed at
// most its new file under its own exact name, which the next save removes.
// The file saved stays the file it was: its owner, group, links and
// permissions. (Kills at each step, and saves at once: FileSaveJournalTest.)
#include "filesave/FileSave.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using filesavetesting::Child;
using filesavetesting::contents;
using filesavetesting::Ending;
using filesavetesting::endingOf;
using filesavetesting::inChild;
using filesavetesting::othersIn;
using kxhost::SaveAnswer;
using kxhost::TextOut;

const char* const kEarlier = "the earlier file\n";
// Four chunks of TextOut's, written a kilobyte a piece.
constexpr size_t kNewBytes = 4 * TextOut::kChunkBytes;

void writeNew(TextOut& out) {
  const std::string piece(1024, 'n');
  for (size_t made = 0; made < kNewBytes; made += piece.size()) {
    out << piece;
    out.pieceEnded();
  }
}

// A save that failed: the answer it gives, where doc.txt (holding kEarlier
// unless the case removes it) is saved.
struct Failure {
  const char* name;
  std::function<Ending(const fs::path& folder, const fs::path& file)> save;
  AIErr err;
  std::string reason;
  // The names the case lays beside doc.txt.
  std::vector<std::string> laid = {};
};

SaveAnswer plainSave(const fs::path& file) { return kxhost::saveFile(file, writeNew); }

const Failure kFailures[] = {
    {"PastTheFileSizeLimit",
     [](const fs::path&, const fs::path& file) {
       return inChild([&] { return plainSave(file); }, {.fileSizeLimit = 300000});
     },
     kIOErr, "File too large"},
    // Written in place, the file being one of two links: the earlier bytes come back.
    {"InPlacePastTheFileSizeLimit",
     [](const fs::path& folder, const fs::path& file) {
       fs::create_hard_link(file, folder / "link.txt");
       return inChild([&] { return plainSave(file); }, {.fileSizeLimit = 300000});
     },
     kIOErr, "File too large; the earlier file is put back", {"link.txt"}},
    {"PastTheBound",
     [](const fs::path&, const fs::path& file) {
       return endingOf(
           kxhost::saveFile(file, writeNew, {.maxBytes = 300000, .tooLarge = "the file would be too large"}));
     },
     kIOErr, "the file would be too large (it reached 524288 bytes, past the bound of 300000)"},
    {"InAFolderWithoutWritePermission",
     [](const fs::path& folder, const fs::path& file) {
       handToNobody(folder);
       fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
       const Ending ending = inChild([&] { return plainSave(file); }, {.asNobody = true});
       fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
       return ending;
     },
     kIOErr, "Permission denied"},
    {"OverAFileWithoutWritePermission",
     [](const fs::path& folder, const fs::path& file) {
       handToNobody(folder);
       fs::permissions(file, fs::perms::owner_read);
       return inChild([&] { return plainSave(file); }, {.asNobody = true});
     },
     kIOErr, "Permission denied"},
    {"InAMissingFolder",
     [](const fs::path& folder, const fs::path&) {
       return endingOf(plainSave(folder / "no-such-folder" / "doc.txt"));
     },
     kFileNotFoundErr, "No such file or directory"},
    {"OverAFolder",
     [](const fs::path& folder, const fs::path&) {
       return endingOf(plainSave(folder));
     },
     kFileNotFoundErr, "Is a directory"},
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class FailedSave : public ::testing::TestWithParam<Failure> {};

TEST_P(FailedSave, KeepsTheEarlierFileAndLeavesNothing) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const Ending ending = GetParam().save(folder.path(), file);
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.err, GetParam().err);
  EXPECT_EQ(ending.reason, GetParam().reason);
  EXPECT_EQ(contents(file), kEarlier);
  std::vector<std::string> named = GetParam().laid;
  named.push_back("doc.txt");
  EXPECT_EQ(othersIn(folder.path(), named), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A save ended half-way by a signal: the earlier file stays whole, and what
// the save had made is named after it.
struct Killing {
  const char* name;
  std::function<Ending(const fs::path& file)> save;
  int signal;
};

const Killing kKillings[] = {
    {"ByThePassedFileSizeLimit",
     [](const fs::path& file) {
       return inChild([&] { return plainSave(file); }, {.fileSizeLimit = 300000, .ignoreFileSizeSignal = false});
     },
     SIGXFSZ},
    {"ByAKill",
     [](const fs::path& file) {
       return inChild(
           [&] {
             return kxhost::saveFile(file, [](TextOut& out) {
               writeNew(out);
               std::raise(SIGKILL);
             });
           },
           {.ignoreFileSizeSignal = false});
     },
     SIGKILL},
};

void PrintTo(const Killing& k, std::ostream* os) { *os << k.name; }

class KilledSave : public ::testing::TestWithParam<Killing> {};

TEST_P(KilledSave, KeepsTheEarlierFile) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  EXPECT_EQ(GetParam().save(file).signal, GetParam().signal);
  EXPECT_EQ(contents(file), kEarlier);
  for (const std::string& left : othersIn(folder.path(), {"doc.txt"})) EXPECT_EQ(left, ".doc.txt.kxhost-new");
  ASSERT_EQ(plainSave(file), kNoErr);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledSave, ::testing::ValuesIn(kKillings),
                         [](const auto& info) { return std::string(info.param.name); });

// A save over a file that stays the file it was to the user: its owner and
// group, its permissions and, where it is written in place, its links. Each
// case saves "in/NAME", laid holding kEarlier, the earlier bytes kept in
// "home" where "in" cannot be written; nothing of the save's is left in
// either.
struct KeptFile {
  const char* name;
  std::function<void(const fs::path& in, const fs::path& file)> lay;
  std::string fileName = "doc.txt";
  bool needsRoot = false;
  // Saved by nobody when the tests run as root, the folders handed over first.
  bool asNobody = false;
  // Written in place rather than replaced: the same file, its links kept.
  bool inPlace = false;
  std::vector<std::string> laid = {};
  std::string warning = "";
};

const std::string kLongName = std::string(251, 'd') + ".txt";

const KeptFile kKeptFiles[] = {
    {.name = "OwnedByOthersItCannotGiveIt",
     .lay =
         [](const fs::path&, const fs::path& file) {
           ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
           fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
         },
     .needsRoot = true,
     .asNobody = true,
     .inPlace = true},
    {.name = "OwnedByOthersItCanGiveIt",
     .lay = [](const fs::path&, const fs::path& file) { ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0); },
     .needsRoot = true},
    {.name = "WithASecondHardLink",
     .lay = [](const fs::path& in, const fs::path& file) { fs::create_hard_link(file, in / "link.txt"); },
     .inPlace = true,
     .laid = {"link.txt"}},
    {.name = "NamedWith255Bytes", .lay = nullptr, .fileName = kLongName},
    {.name = "NewNamedWith255Bytes",
     .lay = [](const fs::path&, const fs::path& file) { fs::remove(file); },
     .fileName = kLongName},
    {.name = "InAFolderItCannotWrite",
     .lay = [](const fs::path& in,
               const fs::path&) { fs::permissions(in, fs::perms::owner_write, fs::perm_options::remove); },
     .asNobody = true,
     .inPlace = true},
    // Written and renamed, but the folder cannot be opened to flush it.
    {.name = "InAFolderItCannotList",
     .lay = [](const fs::path& in,
               const fs::path&) { fs::permissions(in, fs::perms::owner_read, fs::perm_options::remove); },
     .asNobody = true,
     .warning = "is saved, but its folder could not be flushed to the disk: Permission denied"},
};

void PrintTo(const KeptFile& k, std::ostream* os) { *os << k.name; }

class KeptFileSave : public ::testing::TestWithParam<KeptFile> {};

TEST_P(KeptFileSave, WritesTheNewTextIntoTheSameFile) {
  const KeptFile& c = GetParam();
  if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const TempFolder folder;
  const fs::path in = folder.path() / "in";
  const fs::path home = folder.path() / "home";
  fs::create_directory(in);
  const fs::path file = in / c.fileName;
  std::ofstream(file, std::ios::binary) << kEarlier;
  if (c.asNobody) handToNobody(folder.path());
  if (c.lay) c.lay(in, file);
  struct stat before {};
  const bool existed = ::stat(file.c_str(), &before) == 0;

  const Ending ending =
      inChild([&] { return kxhost::saveFile(file, writeNew, {.asideFolder = home}); }, {.asNobody = c.asNobody});
  fs::permissions(in, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.err, kNoErr) << ending.reason;
  EXPECT_NE(ending.warning.find(c.warning), std::string::npos) << ending.warning;
  EXPECT_EQ(ending.warning.empty(), c.warning.empty()) << ending.warning;
  EXPECT_EQ(contents(file), std::string(kNewBytes, 'n'));
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  if (existed) {
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
  }
  if (c.inPlace) {
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
  std::vector<std::string> named = c.laid;
  named.push_back(c.fileName);
  EXPECT_EQ(othersIn(in, named), std::vector<std::string>{});
  if (fs::exists(home)) {
    EXPECT_EQ(othersIn(home, {}), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptFileSave, ::testing::ValuesIn(kKeptFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Written in place, a failure that also refuses the earlier bytes their way
// back names the journal that keeps them, and the next open puts them back.
TEST(FileSave, EarlierBytesThatCannotBePutBackAreNamedAndTheNextOpenPutsThemBack) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  const std::string earlier(2000, 'e');
  std::ofstream(file, std::ios::binary) << earlier;
  fs::create_hard_link(file, folder.path() / "link.txt");
  const Ending ending = inChild(
      [&] {
        return kxhost::saveFile(file, [](TextOut& out) {
          // The limit falls below the earlier file once it is in the journal.
          const rlimit limit{100, 100};
          ::setrlimit(RLIMIT_FSIZE, &limit);
          writeNew(out);
        });
      },
      {});
  const std::vector<std::string> left = othersIn(folder.path(), {"doc.txt", "link.txt"});
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with(".kxhost-journal-")) << left[0];
  EXPECT_EQ(ending.err, kIOErr);
  EXPECT_EQ(ending.reason,
            "File too large; the earlier file could not be put back (File too large): its bytes are in '" +
                (folder.path() / left[0]).string() + "', which the next open or save of it puts back");

  const kxhost::SavedFileOpened opened = kxhost::openSavedFile(folder.path() / "link.txt", {});
  ::close(opened.fd);
  EXPECT_EQ(opened.putBack, "A save of '" + (folder.path() / "link.txt").string() +
                                "' did not finish: the file is put back as it was before it.");
  EXPECT_EQ(contents(file), earlier);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt", "link.txt"}), std::vector<std::string>{});
}

// Files named like a save's own, but not by its exact names, are the user's
// or another program's: saves on either path leave them as they are. The new
// file a killed save left under its exact name goes.
TEST(FileSave, LeavesTheFilesNamedLikeItsOwn) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const char* const kUsers[] = {".doc.txt.backup",     ".doc.txt.orig01",         ".doc.txt.Ab3dE9",
                                ".doc.txt.aB3xZ9",     ".doc.txt.earlier-aB3xZ9", ".doc.txt.kxhost-new.orig",
                                ".kxhost-journal-0-0", "doc.txt.kxhost-new"};
  for (const char* name : kUsers) std::ofstream(folder.path() / name) << name;
  std::ofstream(folder.path() / ".doc.txt.kxhost-new") << "left by a killed save";
  for (int round = 0; round < 3; ++round) ASSERT_EQ(plainSave(file), kNoErr);
  EXPECT_FALSE(fs::exists(folder.path() / ".doc.txt.kxhost-new"));
  fs::create_hard_link(file, folder.path() / "link.txt");
  for (int round = 0; round < 3; ++round) ASSERT_EQ(plainSave(file), kNoErr);
  for (const char* name : kUsers) EXPECT_EQ(contents(folder.path() / name), name);
  std::vector<std::string> named(std::begin(kUsers), std::end(kUsers));
  named.insert(named.end(), {"doc.txt", "link.txt"});
  EXPECT_EQ(othersIn(folder.path(), named), std::vector<std::string>{});
  EXPECT_EQ(contents(file), std::string(kNewBytes, 'n'));
}

TEST(FileSave, ReplacesTheFileKeepingItsPermissions) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const fs::perms unusual = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  fs::permissions(file, unusual);
  ASSERT_EQ(plainSave(file), kNoErr);
  EXPECT_EQ(contents(file), std::string(kNewBytes, 'n'));
  EXPECT_EQ(fs::status(file).permissions(), unusual);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt"}), std::vector<std::string>{});
}

TEST(FileSave, ANewFileGetsWhatAPlainOpenGives) {
  const TempFolder folder;
  const mode_t mask = ::umask(022);
  const SaveAnswer answer = plainSave(folder.path() / "new.txt");
  ::umask(mask);
  ASSERT_EQ(answer, kNoErr);
  EXPECT_EQ(fs::status(folder.path() / "new.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// Through a chain of links, relative and absolute: the links stay, the file
// they name in the end is replaced.
TEST(FileSave, ALinkIsSavedThroughToItsFile) {
  const TempFolder folder;
  fs::create_directory(folder.path() / "real");
  const fs::path target = folder.path() / "real" / "doc.txt";
  std::ofstream(target, std::ios::binary) << kEarlier;
  fs::create_symlink("real/doc.txt", folder.path() / "near");
  fs::create_symlink(folder.path() / "near", folder.path() / "far");
  ASSERT_EQ(plainSave(folder.path() / "far"), kNoErr);
  EXPECT_EQ(fs::read_symlink(folder.path() / "far"), folder.path() / "near");
  EXPECT_EQ(fs::read_symlink(folder.path() / "near"), "real/doc.txt");
  EXPECT_EQ(contents(target), std::string(kNewBytes, 'n'));
  EXPECT_EQ(othersIn(folder.path() / "real", {"doc.txt"}), std::vector<std::string>{});
}

TEST(FileSave, ALinkToItselfIsRefused) {
  const TempFolder folder;
  fs::create_symlink("loop", folder.path() / "loop");
  const SaveAnswer answer = plainSave(folder.path() / "loop");
  EXPECT_EQ(answer.err, kIOErr);
  EXPECT_EQ(answer.reason, std::strerror(ELOOP));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "loop"));
}

// A device cannot be replaced: it is written as it is, its failure answered.
TEST(FileSave, ADeviceIsWrittenInPlace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no such device here";
  const SaveAnswer answer = plainSave("/dev/full");
  EXPECT_EQ(answer.err, kIOErr);
  EXPECT_EQ(answer.reason, "No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
