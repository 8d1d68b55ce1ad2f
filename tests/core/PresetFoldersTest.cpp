// Start-up: the user settings folder is set up from the delivered defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "PresetTestSupport.h"
#include "core/MissingInstallation.h"
#include "core/PresetFileNames.h"
#include "core/PresetFolders.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/WithoutLinks.h"

namespace {

namespace fs = std::filesystem;

class StartUp : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }
  fs::path defaultFile(int k) const { return plugin.defaultSettings() / gPresetFileName[k]; }
  fs::path userFile(int k) const { return plugin.userSettings() / gPresetFileName[k]; }
  void prepareUserFolder() const { fs::create_directories(plugin.userSettings()); }
  // The delivered files laid in the user folder, the Warp tool's with one byte
  // of its banner damaged; its damaged bytes.
  std::string layDamagedWarpFile() const;
  static fs::path keptAside(const fs::path& file) { return file.string() + ".invalid"; }
  // A start in a child process where the system refuses every hard link and
  // lock, arm run first (a kill to come): what it answered, whether presets
  // are on, and each alert's text.
  filesavetesting::Said startWithoutLinks(const std::function<void()>& arm) {
    return filesavetesting::saidBy(filesavetesting::startSaying(
        [&]() -> std::vector<std::string> {
          if (!refuseLinksAndLocks()) return {"the system took no filter"};
          arm();
          std::vector<std::string> told = {std::to_string(plugin.start()), std::to_string(g->presetsEnabled)};
          for (const auto& alert : plugin.host.user().shown()) told.push_back(alert.text);
          return told;
        },
        {.alarmSeconds = 20}));
  }
  size_t entriesInUserFolder() const {
    return size_t(std::distance(fs::directory_iterator(plugin.userSettings()), fs::directory_iterator()));
  }
  static std::string keptAsideMessage(const fs::path& file, const fs::path& kept) {
    return "The preset file \"" + file.string() +
           "\" could not be read and was replaced by the default one; its earlier bytes are kept in \"" +
           kept.string() + "\".";
  }

  InProcessPlugin plugin;
};

TEST_F(StartUp, CopiesEveryDefaultFileIntoAFreshUserFolder) {
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 1);
  for (int k = 0; k < kPresetFileCount; ++k) EXPECT_EQ(readFile(userFile(k)), readFile(defaultFile(k))) << k;
  EXPECT_TRUE(plugin.host.user().shown().empty());
}

TEST_F(StartUp, ReplacesUserFilesThatAreMissingEmptyOrStrange) {
  prepareUserFolder();
  writeFile(userFile(kPresetFileBorder), "");
  const std::string strange = presetTextWithUsers(gPresetFileName[kPresetFileNeon], 3, std::string(69, '<'));
  writeFile(userFile(kPresetFileNeon), strange);
  writeFile(userFile(kPresetFileShadow), "<short>");
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 1);
  for (int k : {kPresetFileBorder, kPresetFileNeon, kPresetFileShadow, kPresetFileTrail})
    EXPECT_EQ(readFile(userFile(k)), readFile(defaultFile(k))) << k;
  // What held bytes is kept aside, and one alert says where, file by file.
  EXPECT_FALSE(fs::exists(keptAside(userFile(kPresetFileBorder))));
  EXPECT_EQ(readFile(keptAside(userFile(kPresetFileNeon))), strange);
  EXPECT_EQ(readFile(keptAside(userFile(kPresetFileShadow))), "<short>");
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_EQ(plugin.host.user().shown()[0].text,
            keptAsideMessage(userFile(kPresetFileNeon), keptAside(userFile(kPresetFileNeon))) + "\n" +
                keptAsideMessage(userFile(kPresetFileShadow), keptAside(userFile(kPresetFileShadow))));
}

// A person's file with two user presets, as examples/presets.kx leaves it,
// and the ways one damage makes it fail its check.
const std::string kWarpPresets =
    presetText(gPresetFileName[kPresetFileWarpTool],
               {block("Default Setting"), block("Last Setting"), block("Alpha", "A\t14\rB\t0.025000\r"),
                block("Beta", "A\t3\rB\t40.000000\r")});

std::string withByteZeroed(std::string text, size_t at) {
  text[at] = '\0';
  return text;
}

std::string StartUp::layDamagedWarpFile() const {
  prepareUserFolder();
  fs::copy(plugin.defaultSettings(), plugin.userSettings());
  const std::string damaged = withByteZeroed(kWarpPresets, 30);
  writeFile(userFile(kPresetFileWarpTool), damaged);
  return damaged;
}

// As a text editor saves it in UTF-16, little-endian with its byte-order mark.
std::string inUtf16(const std::string& text) {
  std::string wide = "\xFF\xFE";
  for (char c : text) wide += std::string{c, '\0'};
  return wide;
}

struct Damage {
  const char* name;
  std::string bytes;
  bool linked;  // the file kept in another folder and linked in
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedUserFile : public StartUp, public ::testing::WithParamInterface<Damage> {};

// The file is kept aside beside where it lies, under a name no preset
// operation reads, before the delivered copy takes its place.
TEST_P(DamagedUserFile, IsKeptAsideAndTheStartSaysWhere) {
  const Damage& damage = GetParam();
  prepareUserFolder();
  const fs::path user = userFile(kPresetFileWarpTool);
  fs::path lies = user;
  if (damage.linked) {
    fs::create_directory(plugin.home.path() / "Kept presets");
    lies = plugin.home.path() / "Kept presets" / "warp.txt";
    fs::create_symlink(lies, user);
  }
  writeFile(lies, damage.bytes);
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 1);
  EXPECT_EQ(readFile(user), readFile(defaultFile(kPresetFileWarpTool)));
  EXPECT_EQ(fs::is_symlink(user), damage.linked);
  EXPECT_EQ(readFile(keptAside(lies)), damage.bytes);
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_EQ(plugin.host.user().shown()[0].text, keptAsideMessage(user, keptAside(lies)));
  EXPECT_EQ(plugin.host.user().shown()[0].kind, kxhost::ShownAlert::Kind::message);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedUserFile,
                         ::testing::Values(Damage{"banner_byte_zeroed", withByteZeroed(kWarpPresets, 30), false},
                                           Damage{"saved_as_utf16", inUtf16(kWarpPresets), false},
                                           Damage{"linked_in", withByteZeroed(kWarpPresets, 30), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each byte of the openings of the first two blocks damaged: the blocks
// would be taken for others (shifted by one, or a block named otherwise).
std::vector<Damage> openingsDamaged() {
  static std::deque<std::string> names;
  std::vector<Damage> damages;
  for (const std::string opening : {"$\tDefault Setting\r", "$\tLast Setting\r"}) {
    const size_t at = kWarpPresets.find(opening);
    for (size_t k = 0; k < opening.size(); ++k) {
      names.push_back((opening[2] == 'D' ? "default_opening_byte_" : "last_opening_byte_") + std::to_string(k));
      damages.push_back({names.back().c_str(), withByteZeroed(kWarpPresets, at + k), false});
    }
  }
  return damages;
}

INSTANTIATE_TEST_SUITE_P(Openings, DamagedUserFile, ::testing::ValuesIn(openingsDamaged()),
                         [](const auto& info) { return std::string(info.param.name); });

// The first user preset's marker damaged: its lines read as the Last
// Setting's, which would be written over them.
std::vector<Damage> firstUserMarkersDamaged() {
  std::vector<Damage> damages;
  for (const MarkerDamage& damage : markerDamages())
    damages.push_back({damage.name, withMarkerDamaged(kWarpPresets, "Alpha", damage), false});
  return damages;
}

INSTANTIATE_TEST_SUITE_P(FirstUserMarker, DamagedUserFile, ::testing::ValuesIn(firstUserMarkersDamaged()),
                         [](const auto& info) { return std::string(info.param.name); });

// A marker damaged: the Default Setting's, so that every block after it would
// be taken for the one before, or the first user preset's, so that it would be
// taken for part of the Last Setting. The quit's Last Setting, written over
// the first user preset but for the start's check, finds the delivered file in
// place, the person's kept aside whole and said once.
struct DamagedMarker {
  const char* name;
  std::string damaged;
};

void PrintTo(const DamagedMarker& damage, std::ostream* out) { *out << damage.name; }

const std::string kFractalizePresets =
    presetText(gPresetFileName[kPresetFileFractalize],
               {block("Default Setting"), block("Last Setting"), block("Alpha", "A\t14\r"), block("Beta", "A\t3\r")});

std::vector<DamagedMarker> damagedMarkers() {
  std::vector<DamagedMarker> damages = {
      {"default_marker", withMarkerDamaged(kFractalizePresets, "Default Setting", {"", "#\t"})}};
  for (const MarkerDamage& damage : markerDamages())
    damages.push_back({damage.name, withMarkerDamaged(kFractalizePresets, "Alpha", damage)});
  return damages;
}

class DamagedMarkers : public StartUp, public ::testing::WithParamInterface<DamagedMarker> {};

TEST_P(DamagedMarkers, LoseNoPresetThroughAStartAndAQuit) {
  prepareUserFolder();
  const fs::path user = userFile(kPresetFileFractalize);
  const std::string& damaged = GetParam().damaged;
  writeFile(user, damaged);
  ASSERT_EQ(plugin.start(), kNoErr);
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  EXPECT_EQ(readFile(keptAside(user)), damaged);
  // The delivered file's header and Default Setting, then the quit's Last Setting.
  const std::string delivered = readFile(defaultFile(kPresetFileFractalize)), after = readFile(user);
  const size_t last = delivered.find("$\tLast Setting\r");
  EXPECT_EQ(after.substr(0, last + 3), delivered.substr(0, last + 3));
  EXPECT_EQ(after.find("$\t", last + 2), std::string::npos);
  ASSERT_EQ(plugin.start(), kNoErr);
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_EQ(plugin.host.user().shown()[0].text, keptAsideMessage(user, keptAside(user)));
}

INSTANTIATE_TEST_SUITE_P(Markers, DamagedMarkers, ::testing::ValuesIn(damagedMarkers()),
                         [](const auto& info) { return std::string(info.param.name); });

// On a file system that gives no file a second name, the damaged file is kept
// aside as a copy; a start killed once the copy is whole leaves it to be found,
// kept already, and said once by the next.
TEST_F(StartUp, ADamagedFileIsKeptAsideOnAFileSystemWithoutLinks) {
  const std::string damaged = layDamagedWarpFile();
  const fs::path user = userFile(kPresetFileWarpTool);
  EXPECT_EQ(startWithoutLinks([] { killPresetStoreAt(PresetRewriteStep::keptAside, 0); }).signal, SIGKILL);
  EXPECT_EQ(readFile(user), damaged);
  EXPECT_EQ(readFile(keptAside(user)), damaged);
  const filesavetesting::Said said = startWithoutLinks([] {});
  EXPECT_EQ(said.fields,
            (std::vector<std::string>{"0", "1", keptAsideMessage(user, keptAside(user))}));
  EXPECT_EQ(readFile(user), readFile(defaultFile(kPresetFileWarpTool)));
  EXPECT_EQ(readFile(keptAside(user)), damaged);
  EXPECT_FALSE(fs::exists(keptAside(user).string() + "-2"));
}

// Where the settings folder is a link to a folder others may read, another
// user's lock on that folder holds no start up: the home's lock is a private
// file of the home's own, beside the folder as named, which no other user
// can open.
TEST_F(StartUp, AnotherUsersLockOnALinkedSettingsFolderHoldsNothingUp) {
  const fs::path kept = plugin.home.path() / "Kept settings";
  fs::create_directory(kept);
  fs::permissions(kept, fs::perms(0755));
  fs::create_directories(plugin.userSettings().parent_path());
  fs::create_directory_symlink(kept, plugin.userSettings());
  const LockHeldByAnother lock(kept);
  ASSERT_TRUE(lock.held());
  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        return {std::to_string(plugin.start()), std::to_string(g->presetsEnabled)};
      },
      {.alarmSeconds = 20}));
  EXPECT_EQ(said.fields, (std::vector<std::string>{"0", "1"})) << said.signal;
  for (int k = 0; k < kPresetFileCount; ++k) EXPECT_EQ(readFile(kept / gPresetFileName[k]), readFile(defaultFile(k))) << k;
  struct stat homesLock {};
  ASSERT_EQ(::lstat((plugin.userSettings().string() + ".lock").c_str(), &homesLock), 0);
  EXPECT_TRUE(S_ISREG(homesLock.st_mode));
  EXPECT_EQ(homesLock.st_mode & 07777, 0600u);
}

// A damaged file longer than one write of the copy that keeps it aside.
const std::string kLongDamagedWarpFile =
    withByteZeroed(kWarpPresets + block("Long", "L\t" + std::string(10000, 'v') + "\r"), 30);

class KilledCopiesWithoutLinks : public StartUp, public ::testing::WithParamInterface<size_t> {};

// Where links are refused, a start killed at each write of the copy that keeps
// the file aside, and once its last byte is written: no part of the copy ever
// stands at the kept-aside name, and the next start keeps the file aside
// whole, says where once and leaves nothing else in the folder.
TEST_P(KilledCopiesWithoutLinks, NeverLeaveAPartialKeptAsideFile) {
  prepareUserFolder();
  fs::copy(plugin.defaultSettings(), plugin.userSettings());
  const fs::path user = userFile(kPresetFileWarpTool);
  writeFile(user, kLongDamagedWarpFile);
  const size_t bytes = GetParam();
  EXPECT_EQ(startWithoutLinks([bytes] { killPresetStoreAt(std::nullopt, bytes); }).signal, SIGKILL);
  EXPECT_EQ(readFile(user), kLongDamagedWarpFile);
  EXPECT_FALSE(fs::exists(keptAside(user)));

  const filesavetesting::Said said = startWithoutLinks([] {});
  EXPECT_EQ(said.fields, (std::vector<std::string>{"0", "1", keptAsideMessage(user, keptAside(user))}));
  EXPECT_EQ(readFile(user), readFile(defaultFile(kPresetFileWarpTool)));
  EXPECT_EQ(readFile(keptAside(user)), kLongDamagedWarpFile);
  EXPECT_EQ(entriesInUserFolder(), size_t(kPresetFileCount) + 1);
}

INSTANTIATE_TEST_SUITE_P(EachWrite, KilledCopiesWithoutLinks,
                         ::testing::Values(1, 4095, 4096, 4097, 8192, kLongDamagedWarpFile.size() - 1,
                                           kLongDamagedWarpFile.size()),
                         [](const auto& info) { return "byte_" + std::to_string(info.param); });

TEST_F(StartUp, ASecondDamageOfTheSameFileKeepsBoth) {
  prepareUserFolder();
  const fs::path user = userFile(kPresetFileWarpTool);
  const std::string first = withByteZeroed(kWarpPresets, 30), second = inUtf16(kWarpPresets);
  writeFile(user, first);
  ASSERT_EQ(plugin.start(), kNoErr);
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  writeFile(user, second);
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(readFile(keptAside(user)), first);
  const fs::path again = keptAside(user).string() + "-2";
  EXPECT_EQ(readFile(again), second);
  ASSERT_EQ(plugin.host.user().shown().size(), 2u);
  EXPECT_EQ(plugin.host.user().shown()[1].text, keptAsideMessage(user, again));
}

// A start killed at each operation of keeping a damaged file aside and putting
// the delivered one in its place. The next start finds the bytes kept aside
// once, and says where unless the killed start had put the new file in place
// (which it does only once it has said so); the start after says nothing.
struct KilledStart {
  const char* name;
  std::optional<PresetRewriteStep> step;
  size_t bytesWritten;  // or killed once this many bytes of the new file are written
  bool replaced;        // the delivered file was in place
};

void PrintTo(const KilledStart& killed, std::ostream* out) { *out << killed.name; }

// The killed start runs where the file system gives hard links, or where it
// gives none, so that the file is kept aside as a copy (whose bytes come
// before those of the new file).
class KilledStarts : public StartUp, public ::testing::WithParamInterface<std::tuple<KilledStart, bool>> {};

TEST_P(KilledStarts, LeaveTheKeptFileToBeSaidOnce) {
  const auto& [killed, withoutLinks] = GetParam();
  const std::string damaged = layDamagedWarpFile();
  const fs::path user = userFile(kPresetFileWarpTool);
  const pid_t child = ::fork();
  if (child == 0) {
    if (withoutLinks && !refuseLinksAndLocks()) ::_exit(2);
    killPresetStoreAt(killed.step, killed.bytesWritten + (withoutLinks ? damaged.size() : 0));
    ::_exit(plugin.start() == kNoErr ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(readFile(user), readFile(defaultFile(kPresetFileWarpTool)));
  EXPECT_EQ(readFile(keptAside(user)), damaged);
  EXPECT_FALSE(fs::exists(keptAside(user).string() + "-2"));
  if (killed.replaced) {
    EXPECT_TRUE(plugin.host.user().shown().empty());
  } else {
    ASSERT_EQ(plugin.host.user().shown().size(), 1u);
    EXPECT_EQ(plugin.host.user().shown()[0].text, keptAsideMessage(user, keptAside(user)));
  }
  const size_t said = plugin.host.user().shown().size();
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(plugin.host.user().shown().size(), said);
  EXPECT_EQ(entriesInUserFolder(), size_t(kPresetFileCount) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachOperation, KilledStarts,
    ::testing::Combine(
        ::testing::Values(KilledStart{"kept_aside", PresetRewriteStep::keptAside, 0, false},
                          KilledStart{"said_and_new_file_begun", std::nullopt, 1, false},
                          KilledStart{"new_file_half_written", std::nullopt, 200, false},
                          KilledStart{"new_file_in_place", PresetRewriteStep::newFileWritten, 0, true}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_without_links" : "");
    });

// Where the folder cannot be written the file cannot be kept aside: it is left
// as it was, for the person, and the presets stay off rather than write over it.
TEST_F(StartUp, AFileThatCannotBeKeptAsideIsLeftAndSaidSo) {
  const std::string damaged = layDamagedWarpFile();
  const fs::path user = userFile(kPresetFileWarpTool);
  handToNobody(plugin.home.path());
  handToNobody(plugin.pluginFolder.path());
  const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(plugin.userSettings(), writable, fs::perm_options::remove);
  int said[2];
  ASSERT_EQ(::pipe(said), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(said[0]);
    if (!becomeNobody() || plugin.start() != kNoErr) ::_exit(1);
    std::string told = g->presetsEnabled ? "on" : "off";
    for (const auto& alert : plugin.host.user().shown()) told += "\n" + alert.text;
    ::_exit(::write(said[1], told.data(), told.size()) == ssize_t(told.size()) ? 0 : 2);
  }
  ::close(said[1]);
  std::string told;
  char bytes[512];
  for (ssize_t n; (n = ::read(said[0], bytes, sizeof bytes)) > 0;) told.append(bytes, n);
  ::close(said[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(told, "off\nThe preset file \"" + user.string() +
                      "\" could not be read and could not be kept aside (Permission denied): it is left as it is, and "
                      "nothing is written in its place.");
  EXPECT_EQ(readFile(user), damaged);
  EXPECT_FALSE(fs::exists(keptAside(user)));
  fs::permissions(plugin.userSettings(), fs::perms::owner_write, fs::perm_options::add);
}

// What stands where a file is read at start and is no file (a pipe with no
// writer, which an open would wait on for ever, or a folder) is refused alike.
struct NotAFile {
  const char* name;
  bool pipe;
  bool delivered;      // in the default settings, or else the user's
  int file;            // the preset file at whose name it stands
  const char* suffix;  // after the file's name: its backup's "Tm", or nothing
  bool presetsStayOn;
};

void PrintTo(const NotAFile& laid, std::ostream* out) { *out << laid.name; }

class NotAFileAtStart : public StartUp, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileAtStart, IsRefusedAndTheStartEnds) {
  const NotAFile& c = GetParam();
  prepareUserFolder();
  const fs::path at =
      (c.delivered ? defaultFile(c.file) : userFile(c.file)).string() + c.suffix;
  fs::remove(at);
  if (c.pipe) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
  } else {
    fs::create_directory(at);
  }
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, c.presetsStayOn);
  EXPECT_EQ(fs::is_fifo(at), c.pipe);
  EXPECT_EQ(fs::is_directory(at), !c.pipe);
  EXPECT_TRUE(plugin.host.user().shown().empty());
  if (!c.delivered) {
    EXPECT_FALSE(fs::exists(keptAside(at)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Things, NotAFileAtStart,
    ::testing::Values(NotAFile{"pipe_at_a_user_file", true, false, kPresetFileBorder, "", false},
                      NotAFile{"folder_at_a_user_file", false, false, kPresetFileBorder, "", false},
                      NotAFile{"pipe_at_a_default_file", true, true, kPresetFileNeon, "", false},
                      NotAFile{"folder_at_a_default_file", false, true, kPresetFileNeon, "", false},
                      NotAFile{"pipe_at_a_backup", true, false, kPresetFileCircle, "Tm", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, KeepsValidUserFilesWithTheirPresets) {
  prepareUserFolder();
  const std::string mine = presetTextWithUsers(gPresetFileName[kPresetFileCircle], 5);
  const std::string older = presetTextWithUsers(gPresetFileName[kPresetFileFrame], 2, kOlderPresetFileBanner);
  writeFile(userFile(kPresetFileCircle), mine);
  writeFile(userFile(kPresetFileFrame), older);
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(readFile(userFile(kPresetFileCircle)), mine);
  EXPECT_EQ(readFile(userFile(kPresetFileFrame)), older);
}

TEST_F(StartUp, ABackupThatCannotBePutBackIsKeptAndPresetsStayOff) {
  prepareUserFolder();
  const std::string mine = presetTextWithUsers(gPresetFileName[kPresetFileCircle], 5);
  const fs::path backup = userFile(kPresetFileCircle).string() + "Tm";
  writeFile(backup, mine);
  fs::create_directories(userFile(kPresetFileCircle) / "in the way");
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 0);
  EXPECT_EQ(readFile(backup), mine);
}

TEST_F(StartUp, AMissingDefaultFileDisablesPresetsButNotTheStartUp) {
  fs::remove(defaultFile(kPresetFileTrailTool));
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 0);
  EXPECT_TRUE(fs::exists(userFile(kPresetFileBroomTool)));  // copied before the gap
  EXPECT_FALSE(fs::exists(userFile(kPresetFileTrail)));
  EXPECT_TRUE(plugin.host.user().shown().empty());
}

TEST_F(StartUp, AnUnusableDefaultFileDisablesPresets) {
  writeFile(defaultFile(kPresetFileTrail), "not a preset file at all, and long enough to hold a banner ...........");
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 0);
}

TEST_F(StartUp, ADefaultFileTooLargeToCopyDisablesPresets) {
  writeFile(defaultFile(kPresetFileTrail),
            presetText(gPresetFileName[kPresetFileTrail],
                       {block("Default Setting", std::string(kDefaultFileBufferSize, 'x'))}));
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 0);
  EXPECT_FALSE(fs::exists(userFile(kPresetFileTrail)));
}

TEST_F(StartUp, DefaultFilesAreCopiedByteForByte) {
  const std::string withMarkAndNul =
      "\xEF\xBB\xBF" + presetTextWithUsers(gPresetFileName[kPresetFileTiling], 1) + std::string(1, '\0') + "after";
  writeFile(defaultFile(kPresetFileTiling), withMarkAndNul);
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(readFile(userFile(kPresetFileTiling)), withMarkAndNul);
}

// A copy that stops anywhere, the files before the stop set up and those
// after it not, leaves presets off for the session: start-up says nothing,
// and the first feature chosen says the files are missing.
struct StoppedCopy {
  const char* name;
  int stopsAt;          // the first file not set up, or kPresetFileCount
  int folderInPlaceOf;  // a user file that cannot be written, or -1
  int blocksAllocated;  // before the copy's buffer is refused, or -1
  size_t bytesWritten;  // before the writes fall short
};

class StoppedStartUpCopy : public StartUp, public ::testing::WithParamInterface<StoppedCopy> {};

TEST_P(StoppedStartUpCopy, DisablesPresetsForTheSession) {
  const StoppedCopy& c = GetParam();
  if (c.folderInPlaceOf >= 0) fs::create_directories(userFile(c.folderInPlaceOf));
  if (c.blocksAllocated >= 0) plugin.host.failures().add("AllocateBlock", kOutOfMemoryErr, c.blocksAllocated);
  {
    FailingWrites writes(c.bytesWritten);
    ASSERT_EQ(plugin.start(), kNoErr);
  }
  EXPECT_EQ(g->presetsEnabled, 0);
  for (int k = 0; k < c.stopsAt; ++k) EXPECT_EQ(readFile(userFile(k)), readFile(defaultFile(k))) << k;
  for (int k = c.stopsAt + 1; k < kPresetFileCount; ++k) EXPECT_FALSE(fs::exists(userFile(k))) << k;
  EXPECT_TRUE(plugin.host.user().shown().empty());
  EXPECT_EQ(plugin.host.chooseMenuItem("Live Border"), kCanceledErr);
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_EQ(plugin.host.user().shown()[0].text, kMissingFilesMessage);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StoppedStartUpCopy,
    ::testing::Values(StoppedCopy{"buffer_refused", 0, -1, 2, SIZE_MAX},
                      StoppedCopy{"first_file_not_writable", kPresetFileFractalize, kPresetFileFractalize, -1, SIZE_MAX},
                      StoppedCopy{"a_3d_file_not_writable", kPresetFile3DSphere, kPresetFile3DSphere, -1, SIZE_MAX},
                      StoppedCopy{"last_file_not_writable", kPresetFileTrail, kPresetFileTrail, -1, SIZE_MAX},
                      StoppedCopy{"first_write_falls_short", kPresetFileFractalize, -1, -1, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, WithoutTheDefaultFolderNoUserFolderIsMade) {
  fs::remove_all(plugin.defaultSettings());
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 0);
  EXPECT_FALSE(fs::exists(plugin.userSettings()));
}

}  // namespace
