#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "PresetTestSupport.h"
#include "core/PresetErrors.h"
#include "core/PresetImportExport.h"
#include "host/filesave/SaveTesting.h"
#include "support/WithoutFaccessat2.h"
#include "support/WithoutLinks.h"

namespace {

namespace fs = std::filesystem;
using filesavetesting::Child;
using filesavetesting::saidBy;
using filesavetesting::startSaying;

class Appends : public ImportExport {
 protected:
  fs::path own() const { return userFile(kImportedPresetFile); }
  fs::path other() const { return elsewhere / kImportedPresetFile; }
  size_t entriesIn(const fs::path& folder) const {
    return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

// The three appends: New (a preset added to the own file), an export (P0 and
// P2 to the other file) and an import (the other file's I1 and I0 into the
// own file).
enum class Appending { added, exported, imported };

const std::string kImportSource = presetText(
    kImportedPresetFile, {block("Default Setting"), block("Last Setting"), block("I0", "A\t10\r"), block("I1", "A\t11\r")});

struct AppendCase {
  const char* name;
  Appending appending;
};

fs::path targetOf(Appending appending, const fs::path& own, const fs::path& other) {
  return appending == Appending::exported ? other : own;
}

std::string appendedBy(Appending appending) {
  if (appending == Appending::added) return block("New", "A\t5\r");
  if (appending == Appending::exported) return block("P0", "A\t0\r") + block("P2", "A\t2\r");
  return block("I1", "A\t11\r") + block("I0", "A\t10\r");
}

// Runs the append; the other file laid first.
AIErr runAppend(Appending appending, const fs::path& own, const fs::path& other) {
  const short listed[] = {0, 2};
  const short imported[] = {1, 0};
  if (appending == Appending::added) return appendBlockData(ai::FilePath(own), "$\tNew\rA\t5\r");
  if (appending == Appending::exported)
    return exportPresetData(nullptr, ai::FilePath(other), kImportedPresetFile.c_str(), listed, 2);
  ImportFileSpecs specs{};
  if (AIErr err = preProcess_importPresetData(specs, ai::FilePath(other), kImportedPresetFile.c_str(), 10)) return err;
  return importPresetData(specs, imported, 2);
}

// Where the file appended to lies, and what the system lets the append do.
struct AppendPlace {
  const char* name;
  bool withoutLinks;       // a file system without hard links or locks
  bool asAnotherUser;      // run by a user who is not root, whom permissions bind
  bool readOnlyFile;       // the file of mode 0444
  bool folderNotWritable;  // the file's folder of mode 0555
  rlim_t roomLeft;         // bytes the disk takes past the file's end
  AIErr result;
};

void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const AppendPlace& place, std::ostream* out) { *out << place.name; }

class AppendsIn : public Appends, public ::testing::WithParamInterface<std::tuple<AppendCase, AppendPlace>> {};

// An append appends in place or changes nothing, and makes nothing beside the file.
TEST_P(AppendsIn, AppendInPlaceOrChangeNothing) {
  // Not a structured binding: the lambda below captures them.
  const AppendCase& c = std::get<0>(GetParam());
  const AppendPlace& place = std::get<1>(GetParam());
  if (place.asAnotherUser && ::geteuid() != 0) GTEST_SKIP() << "the user is not root already";
  writeFile(other(), c.appending == Appending::imported ? kImportSource : presetTextWithUsers(kImportedPresetFile, 0));
  const fs::path target = targetOf(c.appending, own(), other());
  const std::string before = readFile(target);
  const size_t entries = entriesIn(target.parent_path());
  if (place.asAnotherUser) {
    handToNobody(plugin.home.path());
    handToNobody(plugin.pluginFolder.path());
  }
  const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (place.readOnlyFile) fs::permissions(target, writable, fs::perm_options::remove);
  if (place.folderNotWritable) fs::permissions(target.parent_path(), writable, fs::perm_options::remove);
  Child child{.asNobody = place.asAnotherUser, .alarmSeconds = 20};
  if (place.roomLeft != RLIM_INFINITY) child.fileSizeLimit = before.size() + place.roomLeft;
  const filesavetesting::Said said = saidBy(startSaying(
      [&]() -> std::vector<std::string> {
        if (place.withoutLinks && !refuseLinksAndLocks()) return {"the system took no filter"};
        return {std::to_string(runAppend(c.appending, own(), other()))};
      },
      child));
  fs::permissions(target.parent_path(), fs::perms::owner_write, fs::perm_options::add);
  ASSERT_EQ(said.fields.size(), 1u) << said.signal;
  EXPECT_EQ(said.fields[0], std::to_string(place.result));
  EXPECT_TRUE(readFile(target) == (place.result ? before : before + appendedBy(c.appending)));
  EXPECT_EQ(entriesIn(target.parent_path()), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AppendsIn,
    ::testing::Combine(::testing::Values(AppendCase{"new", Appending::added},
                                         AppendCase{"export", Appending::exported},
                                         AppendCase{"import", Appending::imported}),
                       ::testing::Values(AppendPlace{"file_system_without_links", true, false, false, false,
                                                     RLIM_INFINITY, kNoErr},
                                         AppendPlace{"read_only_file", false, true, true, false, RLIM_INFINITY,
                                                     kPresetOpenErr},
                                         AppendPlace{"writable_file_in_a_folder_not_writable", false, true, false,
                                                     true, RLIM_INFINITY, kNoErr},
                                         AppendPlace{"full_disk", false, false, false, false, 4, kPresetFileErr})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

class ImmutableFiles : public Appends, public ::testing::WithParamInterface<AppendCase> {};

// A file no one may write, root included, is never replaced: '!oPn'.
TEST_P(ImmutableFiles, AreNotOpenedAndStayAsTheyAre) {
  const Appending appending = GetParam().appending;
  writeFile(other(), appending == Appending::imported ? kImportSource : presetTextWithUsers(kImportedPresetFile, 0));
  const fs::path target = targetOf(appending, own(), other());
  const std::string before = readFile(target);
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  const bool immutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  if (!immutable) {
    if (fd >= 0) ::close(fd);
    GTEST_SKIP() << "no immutable files here (root and a file system that keeps the flag)";
  }
  const AIErr err = runAppend(appending, own(), other());
  flags &= ~FS_IMMUTABLE_FL;
  EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &flags), 0);
  ::close(fd);
  EXPECT_EQ(err, kPresetOpenErr);
  EXPECT_TRUE(readFile(target) == before);
}

INSTANTIATE_TEST_SUITE_P(Appends, ImmutableFiles,
                         ::testing::Values(AppendCase{"new", Appending::added},
                                           AppendCase{"export", Appending::exported},
                                           AppendCase{"import", Appending::imported}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing of the store's waits on a folder the user chose: an export ends
// while another program holds a lock on the target's folder.
TEST_F(Appends, AnExportDoesNotWaitOnALockOnTheTargetsFolder) {
  writeFile(other(), presetTextWithUsers(kImportedPresetFile, 0));
  const int folder = ::open(elsewhere.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  const filesavetesting::Said said = saidBy(startSaying(
      [&]() -> std::vector<std::string> { return {std::to_string(runAppend(Appending::exported, own(), other()))}; },
      Child{.alarmSeconds = 20}));
  ::close(folder);
  ASSERT_EQ(said.fields.size(), 1u) << said.signal;
  EXPECT_EQ(said.fields[0], "0");
  EXPECT_EQ(readFile(other()), presetTextWithUsers(kImportedPresetFile, 0) + appendedBy(Appending::exported));
}

// An export killed at each of its operations, then the export again: every
// preset in place before stays, a preset appended whole too, and nothing
// else is left in the folder.
struct KilledExport {
  const char* name;
  std::optional<PresetRewriteStep> step;
  size_t bytesWritten;  // or killed once this many bytes are written
  bool firstAppended;   // the first preset was whole on the disk
};

void PrintTo(const KilledExport& killed, std::ostream* out) { *out << killed.name; }

class KilledExports : public Appends, public ::testing::WithParamInterface<KilledExport> {};

TEST_P(KilledExports, LoseNoPresetAndLeaveNothingInTheFolder) {
  const KilledExport& killed = GetParam();
  const std::string before = presetTextWithUsers(kImportedPresetFile, 1);
  writeFile(other(), before);
  const pid_t child = ::fork();
  if (child == 0) {
    killPresetStoreAt(killed.step, killed.bytesWritten);
    ::_exit(runAppend(Appending::exported, own(), other()) == kNoErr ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const std::string first = block("P0", "A\t0\r");
  const std::string left = readFile(other());
  EXPECT_EQ(left.substr(0, before.size()), before);
  if (killed.firstAppended) {
    EXPECT_EQ(left.substr(before.size(), first.size()), first);
  }
  EXPECT_EQ(entriesIn(elsewhere), 1u);

  ASSERT_EQ(runAppend(Appending::exported, own(), other()), kNoErr);
  const std::string again = readFile(other());
  EXPECT_EQ(again.substr(0, left.size()), left);
  EXPECT_EQ(again.substr(left.size()), appendedBy(Appending::exported));
  EXPECT_EQ(entriesIn(elsewhere), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, KilledExports,
                         ::testing::Values(KilledExport{"first_preset_begun", std::nullopt, 1, false},
                                           KilledExport{"first_preset_half_written", std::nullopt, 5, false},
                                           KilledExport{"first_preset_appended", PresetRewriteStep::appended, 0, true},
                                           KilledExport{"second_preset_half_written", std::nullopt, 12, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What another user laid at the export target's name in a folder anyone may
// write (sticky, as /tmp is): a link to the user's own preset file elsewhere,
// a file the user could write, a pipe. None is followed, written or read, and
// the person is told why, on this system and on one without faccessat2,
// where the C library cannot ask the system about a descriptor.
enum class Laid { link, file, pipe };

struct LaidByAnother {
  const char* name;
  Laid laid;
  const char* what;  // the words after the name
};

void PrintTo(const LaidByAnother& laid, std::ostream* out) { *out << laid.name; }

class SharedFolderTargets : public Appends, public ::testing::WithParamInterface<std::tuple<LaidByAnother, bool>> {};

TEST_P(SharedFolderTargets, AreRefusedSayingWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
  // Not a structured binding: the lambda below captures them.
  const LaidByAnother& c = std::get<0>(GetParam());
  const bool withoutFaccessat2 = std::get<1>(GetParam());
  const fs::path shared = plugin.home.path() / "Shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path target = shared / kImportedPresetFile;
  const fs::path mine = plugin.home.path() / "Mine.txt";
  const std::string empty = presetTextWithUsers(kImportedPresetFile, 0);
  writeFile(mine, empty);
  if (c.laid == Laid::link) {
    fs::create_symlink(mine, target);
  } else if (c.laid == Laid::file) {
    writeFile(target, empty);
    fs::permissions(target, fs::perms::all);
  } else {
    ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
  }
  ASSERT_EQ(::lchown(target.c_str(), kNobody, kNobody), 0);
  const std::string why = "'" + target.string() + "' " + c.what;

  // The choice's answer, what it showed, the export's answer and its refusal.
  const filesavetesting::Said said = saidBy(startSaying(
      [&]() -> std::vector<std::string> {
        if (withoutFaccessat2 && !hideFaccessat2()) return {"the system took no filter"};
        plugin.host.user().queueFolder(shared.string());
        ai::FilePath chosen;
        const AIErr chose = selectImportExportFile(nullptr, chosen, kImportedPresetFile.c_str(), false);
        std::string shown;
        for (const auto& alert : plugin.host.user().shown()) shown += alert.text + "|";
        const short listed[] = {0};
        std::string refusal;
        const AIErr exported =
            exportPresetData(nullptr, ai::FilePath(target), kImportedPresetFile.c_str(), listed, 1, &refusal);
        return {std::to_string(chose), shown, std::to_string(exported), refusal};
      },
      Child{.alarmSeconds = 20}));
  EXPECT_EQ(said.fields, (std::vector<std::string>{std::to_string(kPresetOpenErr), why + "\n!oPn|",
                                                   std::to_string(kPresetOpenErr), why}));
  EXPECT_EQ(readFile(mine), empty);
  if (c.laid == Laid::file) {
    EXPECT_EQ(readFile(target), empty);
  }
  EXPECT_EQ(entriesIn(shared), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Laid, SharedFolderTargets,
    ::testing::Combine(
        ::testing::Values(
            LaidByAnother{"link", Laid::link,
                          "is a link in a folder anyone may write, made by another user: it is not followed"},
            LaidByAnother{"file", Laid::file,
                          "is a file in a folder anyone may write, made by another user: it is neither written nor "
                          "read"},
            LaidByAnother{"pipe", Laid::pipe,
                          "is a pipe in a folder anyone may write, made by another user: it is neither written nor "
                          "read"}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_without_faccessat2" : "");
    });

// The user's own file in such a folder takes the presets as any other.
TEST_F(Appends, TheUsersOwnFileInASharedFolderTakesThem) {
  const fs::path shared = plugin.home.path() / "Shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  writeFile(shared / kImportedPresetFile, presetTextWithUsers(kImportedPresetFile, 0));
  ASSERT_EQ(runAppend(Appending::exported, own(), shared / kImportedPresetFile), kNoErr);
  EXPECT_EQ(readFile(shared / kImportedPresetFile),
            presetTextWithUsers(kImportedPresetFile, 0) + appendedBy(Appending::exported));
}

}  // namespace
