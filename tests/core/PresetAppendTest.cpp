#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "PresetTestSupport.h"
#include "core/PresetErrors.h"
#include "core/PresetImportExport.h"
#include "host/filesave/SaveTesting.h"
#include "support/WithoutFaccessat2.h"
#include "support/WithoutLinks.h"

namespace {

namespace fs = std::filesystem;
using filesavetesting::Child;
using filesavetesting::RunningChild;
using filesavetesting::Said;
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

const std::string kImportSource = presetText(kImportedPresetFile, {block("Default Setting"), block("Last Setting"),
                                                                   block("I0", "A\t10\r"), block("I1", "A\t11\r")});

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
    ::testing::Combine(
        ::testing::Values(AppendCase{"new", Appending::added}, AppendCase{"export", Appending::exported},
                          AppendCase{"import", Appending::imported}),
        ::testing::Values(AppendPlace{"file_system_without_links", true, false, false, false, RLIM_INFINITY, kNoErr},
                          AppendPlace{"read_only_file", false, true, true, false, RLIM_INFINITY, kPresetOpenErr},
                          AppendPlace{"writable_file_in_a_folder_not_writable", false, true, false, true, RLIM_INFINITY,
                                      kNoErr},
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
// a file, a pipe. None the user could write is followed, written or read; one
// the user may not write is refused by the system; either way the person is
// told why, on this system and on one without faccessat2, where the C library
// cannot ask the system about a descriptor. The folder's owner's own file is
// trusted as the user's own.
enum class Laid { link, file, pipe };

struct LaidByAnother {
  const char* name;
  Laid laid;
  mode_t mode;
  bool byTheFolderOwner;  // laid by the folder's owner, or by a third user
  bool byNobody;          // the export run by a user who is not root
  const char* chosen;     // the words after the name when the choice is refused, or null
  const char* exported;   // the words after the name when the export is refused, or null
};

void PrintTo(const LaidByAnother& laid, std::ostream* out) { *out << laid.name; }

class SharedFolderTargets : public Appends, public ::testing::WithParamInterface<std::tuple<LaidByAnother, bool>> {};

TEST_P(SharedFolderTargets, AreTakenOrRefusedSayingWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
  // Not a structured binding: the lambda below captures them.
  const LaidByAnother& c = std::get<0>(GetParam());
  const bool withoutFaccessat2 = std::get<1>(GetParam());
  if (c.byNobody) {
    handToNobody(plugin.home.path());
    handToNobody(plugin.pluginFolder.path());
  }
  // Who laid it: nobody where root exports, a third user where nobody does;
  // the folder is theirs or root's.
  const uid_t layer = c.byNobody ? kAnotherUser : kNobody;
  const uid_t folderOwner = c.byTheFolderOwner ? layer : 0;
  const fs::path shared = filesavetesting::sharedFolderIn(plugin.home.path(), folderOwner, 01777);
  ASSERT_FALSE(shared.empty());
  const fs::path target = shared / kImportedPresetFile;
  const fs::path mine = plugin.home.path() / "Mine.txt";
  const std::string empty = presetTextWithUsers(kImportedPresetFile, 0);
  writeFile(mine, empty);
  if (c.laid == Laid::link) {
    fs::create_symlink(mine, target);
  } else if (c.laid == Laid::file) {
    writeFile(target, empty);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
  } else {
    ASSERT_EQ(::mkfifo(target.c_str(), c.mode), 0);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
  }
  ASSERT_EQ(::lchown(target.c_str(), layer, layer), 0);
  const auto said = [&](const char* what) { return what ? "'" + target.string() + "' " + what : std::string(); };

  const filesavetesting::Said told = saidBy(startSaying(
      [&]() -> std::vector<std::string> {
        if (withoutFaccessat2 && !hideFaccessat2()) return {"the system took no filter"};
        plugin.host.user().queueFolder(shared.string());
        ai::FilePath chosen;
        const AIErr choice = selectImportExportFile(nullptr, chosen, kImportedPresetFile.c_str(), false);
        const std::vector<kxhost::ShownAlert> shown = plugin.host.user().shown();
        const short listed[] = {0};
        std::string refusal;
        const AIErr exported =
            exportPresetData(nullptr, ai::FilePath(target), kImportedPresetFile.c_str(), listed, 1, &refusal);
        return {std::to_string(choice), shown.empty() ? "" : shown.back().text, std::to_string(exported), refusal};
      },
      Child{.asNobody = c.byNobody, .alarmSeconds = 20}));
  ASSERT_EQ(told.fields.size(), 4u) << told.signal;
  EXPECT_EQ(told.fields[0], std::to_string(c.chosen ? kPresetOpenErr : kNoErr));
  EXPECT_EQ(told.fields[1], c.chosen ? said(c.chosen) + "\n!oPn" : "");
  EXPECT_EQ(told.fields[2], std::to_string(c.exported ? kPresetOpenErr : kNoErr));
  EXPECT_EQ(told.fields[3], said(c.exported));
  EXPECT_EQ(readFile(mine), empty);
  if (c.laid == Laid::file) {
    EXPECT_EQ(readFile(target), c.exported ? empty : empty + block("P0", "A\t0\r"));
  }
  EXPECT_EQ(entriesIn(shared), 1u);
}

constexpr const char* kLinkNotFollowed =
    "is a link in a folder anyone may write, made by another user: it is not followed";
constexpr const char* kFileNeither =
    "is a file in a folder anyone may write, made by another user: it is neither written nor read";
constexpr const char* kPipeNeither =
    "is a pipe in a folder anyone may write, made by another user: it is neither written nor read";

INSTANTIATE_TEST_SUITE_P(
    Laid, SharedFolderTargets,
    ::testing::Combine(
        ::testing::Values(LaidByAnother{"link", Laid::link, 0777, false, false, kLinkNotFollowed, kLinkNotFollowed},
                          LaidByAnother{"file", Laid::file, 0777, false, false, kFileNeither, kFileNeither},
                          LaidByAnother{"pipe", Laid::pipe, 0666, false, false, kPipeNeither, kPipeNeither},
                          LaidByAnother{"file_the_exporter_may_not_write", Laid::file, 0644, false, true, nullptr,
                                        "cannot be written: Permission denied"},
                          LaidByAnother{"pipe_the_exporter_may_not_write", Laid::pipe, 0644, false, true,
                                        "is a pipe, not a preset file: nothing is written",
                                        "is a pipe, not a preset file: nothing is written"},
                          LaidByAnother{"the_folder_owners_own_file", Laid::file, 0666, true, true, nullptr, nullptr},
                          LaidByAnother{"the_folder_owners_own_file_for_root", Laid::file, 0666, true, false, nullptr,
                                        nullptr}),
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

// Presets larger than the 4 KB the store hands a file at a time.
std::string largeBlock(const std::string& name, char value) {
  std::string lines;
  for (int k = 0; lines.size() < 9000; ++k) lines += "V" + std::to_string(k) + "\t" + std::string(40, value) + "\r";
  return block(name, lines);
}
const std::string kLargeA = largeBlock("Large A", 'a');
const std::string kLargeB = largeBlock("Large B", 'b');

// The own file holds the two large presets, as user presets 0 and 1.
class LockedAppends : public Appends {
 protected:
  void SetUp() override {
    Appends::SetUp();
    writeFile(own(),
              presetText(kImportedPresetFile, {block("Default Setting"), block("Last Setting"), kLargeA, kLargeB}));
    writeFile(other(), before);
  }
  // Exports the own file's user preset times times, in a child of its own,
  // once the gate, where given, is open (its writing end closed).
  RunningChild exporting(short preset, int times, Child child = {.alarmSeconds = 60}, const int* gate = nullptr) {
    return startSaying(
        [this, preset, times, gate]() -> std::vector<std::string> {
          char open = 0;
          if (gate && (::close(gate[1]) != 0 || ::read(gate[0], &open, 1) != 0)) return {"the gate failed"};
          for (int k = 0; k < times; ++k)
            if (AIErr err = exportPresetData(nullptr, ai::FilePath(other()), kImportedPresetFile.c_str(), &preset, 1))
              return {std::to_string(err)};
          return {"0"};
        },
        child);
  }

  const std::string before = presetTextWithUsers(kImportedPresetFile, 0);
};

const std::vector<std::string> kDone = {"0"};

// Two processes appending to one file at once: each block reaches it whole,
// in whichever order they came.
TEST_F(LockedAppends, TwoAtOnceEachReachTheFileWhole) {
  constexpr int kTimes = 50;
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  RunningChild first = exporting(0, kTimes, {.alarmSeconds = 60}, gate);
  RunningChild second = exporting(1, kTimes, {.alarmSeconds = 60}, gate);
  ::close(gate[0]);
  ::close(gate[1]);
  EXPECT_EQ(saidBy(first).fields, kDone);
  EXPECT_EQ(saidBy(second).fields, kDone);
  const std::string after = readFile(other());
  ASSERT_EQ(after.substr(0, before.size()), before);
  int firsts = 0, seconds = 0;
  for (size_t at = before.size(); at < after.size();) {
    if (after.compare(at, kLargeA.size(), kLargeA) == 0) {
      ++firsts;
      at += kLargeA.size();
    } else if (after.compare(at, kLargeB.size(), kLargeB) == 0) {
      ++seconds;
      at += kLargeB.size();
    } else {
      ADD_FAILURE() << "a block in part at byte " << at;
      break;
    }
  }
  EXPECT_EQ(firsts, kTimes);
  EXPECT_EQ(seconds, kTimes);
}

// Where an append that fails tells the test it has begun.
int gFailingAppendBegun = -1;

// One append failing on a full disk while another succeeds: the failing one
// takes back its own bytes alone, and the other's block stays whole. The
// failing one's second write falls short once the other has had time to
// append, as it would without the lock.
TEST_F(LockedAppends, OneFailingTakesBackOnlyItsOwnBytes) {
  int begun[2];
  ASSERT_EQ(::pipe(begun), 0);
  RunningChild failing = startSaying(
      [&]() -> std::vector<std::string> {
        gFailingAppendBegun = begun[1];
        presetFileWrite = [](const void* bytes, size_t size, std::FILE* file) -> size_t {
          static bool first = true;
          if (std::exchange(first, false)) return std::fwrite(bytes, 1, size, file);
          if (::write(gFailingAppendBegun, "b", 1) != 1) return 0;
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          return 0;
        };
        const short first = 0;
        return {
            std::to_string(exportPresetData(nullptr, ai::FilePath(other()), kImportedPresetFile.c_str(), &first, 1))};
      },
      {.alarmSeconds = 60});
  ::close(begun[1]);
  char said = 0;
  ASSERT_EQ(::read(begun[0], &said, 1), 1);
  ::close(begun[0]);
  RunningChild succeeding = exporting(1, 1);
  EXPECT_EQ(saidBy(failing).fields, std::vector<std::string>{std::to_string(kPresetFileErr)});
  EXPECT_EQ(saidBy(succeeding).fields, kDone);
  EXPECT_EQ(readFile(other()), before + kLargeB);
}

// An export into another home's preset file while that home's session
// rewrites it, again and again: every preset exported is kept.
TEST_F(LockedAppends, AnExportIntoAFileAnotherRewritesMeanwhileIsKept) {
  constexpr int kRewrites = 40;
  RunningChild rewriting = startSaying(
      [this]() -> std::vector<std::string> {
        for (int k = 0; k < kRewrites; ++k) {
          const std::string last = "$\tLast Setting\rA\t" + std::to_string(k) + "\r";
          if (AIErr err = updateBlockData(ai::FilePath(other()), last.c_str(), kPresetLastSetting, nullptr, 0))
            return {std::to_string(err)};
        }
        return {"0"};
      },
      {.alarmSeconds = 60});
  RunningChild exported = exporting(0, kRewrites);
  EXPECT_EQ(saidBy(rewriting).fields, kDone);
  EXPECT_EQ(saidBy(exported).fields, kDone);
  unsigned int count = 0;
  ASSERT_EQ(pickupPresetName(ai::FilePath(other()), nullptr, 0, count), kNoErr);
  EXPECT_EQ(count, unsigned(kRewrites));
  EXPECT_NE(readFile(other()).find("$\tLast Setting\rA\t" + std::to_string(kRewrites - 1) + "\r"), std::string::npos);
}

// The name of the user whose process holds a lock: nobody where the tests
// run as root, the test's own user otherwise.
std::string holderName() {
  const passwd* entry = ::getpwuid(::geteuid() == 0 ? kNobody : ::geteuid());
  return entry ? entry->pw_name : "with id " + std::to_string(::geteuid() == 0 ? kNobody : ::geteuid());
}

// Another user's lock on the export target ends the wait with a refusal
// that says the file is in use and by whom; nothing is written.
TEST_F(LockedAppends, AnotherUsersLockOnTheTargetIsRefusedWithinTheWaitSayingWhose) {
  const LockHeldByAnother lock(other());
  ASSERT_TRUE(lock.held());
  const Said said = saidBy(startSaying(
      [this]() -> std::vector<std::string> {
        presetFileLockWait = 200;
        const short first = 0;
        std::string refusal;
        const AIErr err =
            exportPresetData(nullptr, ai::FilePath(other()), kImportedPresetFile.c_str(), &first, 1, &refusal);
        return {std::to_string(err), refusal};
      },
      {.alarmSeconds = 5}));
  ASSERT_EQ(said.fields.size(), 2u) << said.signal;
  EXPECT_EQ(said.fields[0], std::to_string(kPresetOpenErr));
  EXPECT_EQ(said.fields[1], "'" + other().string() + "' is in use: process " + std::to_string(lock.pid()) +
                                " of user " + holderName() +
                                " holds its lock (waited 200 ms for it); nothing is written");
  EXPECT_EQ(readFile(other()), before);
}

// The home's lock held past the wait, as by a session that hangs: the write
// is refused, not waited on for ever, and changes nothing.
TEST_F(LockedAppends, TheHomesLockHeldPastTheWaitRefusesTheWrite) {
  const LockHeldByAnother lock(plugin.userSettings().string() + ".lock");
  ASSERT_TRUE(lock.held());
  const std::string mine = readFile(own());
  const Said said = saidBy(startSaying(
      [this]() -> std::vector<std::string> {
        presetFileLockWait = 200;
        return {std::to_string(appendBlockData(ai::FilePath(own()), "$\tNew\rA\t5\r"))};
      },
      {.alarmSeconds = 5}));
  EXPECT_EQ(said.fields, std::vector<std::string>{std::to_string(kPresetOpenErr)}) << said.signal;
  EXPECT_EQ(readFile(own()), mine);
}

// An import and a New of a large preset into the home's own file killed at
// each of its writes, then a start: the file is the file before, or the file
// with the preset whole; with links and on a file system without them.
struct AppendKillPoint {
  std::string name;
  std::optional<PresetRewriteStep> step;
  size_t bytesWritten;  // or killed once this many bytes are written
};

std::vector<AppendKillPoint> appendKillPoints() {
  std::vector<AppendKillPoint> points = {{"length_kept", PresetRewriteStep::lengthKept, 0},
                                         {"appended", PresetRewriteStep::appended, 0}};
  constexpr size_t kPiece = 4096;
  for (size_t piece = 0; piece * kPiece < kLargeA.size(); ++piece) {
    const std::string name = "piece_" + std::to_string(piece);
    const size_t end = std::min(kLargeA.size(), (piece + 1) * kPiece);
    points.push_back({name + "_begun", std::nullopt, piece * kPiece + 1});
    points.push_back({name + "_half_written", std::nullopt, (piece * kPiece + end) / 2});
    points.push_back({name + "_written", std::nullopt, end});
  }
  return points;
}

void PrintTo(const AppendKillPoint& point, std::ostream* out) { *out << point.name; }

class KilledHomeAppends : public Appends,
                          public ::testing::WithParamInterface<std::tuple<AppendCase, AppendKillPoint, bool>> {};

TEST_P(KilledHomeAppends, LeaveTheFileBeforeOrTheFileWithTheBlock) {
  const auto& [c, point, withoutLinks] = GetParam();
  writeFile(other(), presetText(kImportedPresetFile, {block("Default Setting"), block("Last Setting"), kLargeA}));
  const std::string before = readFile(own());
  const pid_t child = ::fork();
  if (child == 0) {
    if (withoutLinks && !refuseLinksAndLocks()) ::_exit(2);
    killPresetStoreAt(point.step, point.bytesWritten);
    if (c.appending == Appending::added) ::_exit(appendBlockData(ai::FilePath(own()), kLargeA.c_str()) ? 1 : 0);
    ImportFileSpecs specs{};
    const short first = 0;
    const bool imported =
        preProcess_importPresetData(specs, ai::FilePath(other()), kImportedPresetFile.c_str(), 10) == kNoErr &&
        importPresetData(specs, &first, 1) == kNoErr;
    ::_exit(imported ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  ASSERT_EQ(plugin.start(), kNoErr);
  const std::string after = readFile(own());
  EXPECT_TRUE(after == before || after == before + kLargeA) << after.size() << " bytes, " << before.size() << " before";
  EXPECT_FALSE(fs::exists(own().string() + "Ln"));
}

INSTANTIATE_TEST_SUITE_P(EachWrite, KilledHomeAppends,
                         ::testing::Combine(::testing::Values(AppendCase{"new", Appending::added},
                                                              AppendCase{"import", Appending::imported}),
                                            ::testing::ValuesIn(appendKillPoints()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "_without_links" : "");
                         });

}  // namespace
