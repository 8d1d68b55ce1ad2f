#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "PresetTestSupport.h"
#include "support/NobodyUser.h"
#include "core/PresetErrors.h"
#include "core/PresetRewrite.h"

namespace {

const std::string kNeonPresetFile = "KALDORIX4_PST_Neon.txt";

std::string withUsers(const std::vector<int>& order, const std::string& banner = kPresetFileBanner) {
  std::vector<std::string> blocks = {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r")};
  for (int k : order) blocks.push_back(block("P" + std::to_string(k), "A\t" + std::to_string(k) + "\r"));
  return presetText(kNeonPresetFile, blocks, banner);
}

// How the settings folder holds the preset file: the file itself, or a link to
// a file kept in another folder (one link, or a link to a link).
enum class Held { inPlace, relativeLink, absoluteLink, linkToLink };

class Rewrites : public PresetStoreTest {
 protected:
  void hold(Held held) {
    if (held == Held::inPlace) return;
    std::filesystem::remove(userFile(kNeonPresetFile));  // the delivered copy the start laid
    const std::filesystem::path kept = plugin.home.path() / "Kept presets";
    std::filesystem::create_directory(kept);
    target_ = kept / "Neon presets.txt";
    std::filesystem::path named = target_;
    if (held == Held::linkToLink) {
      named = kept / "Neon link";
      std::filesystem::create_symlink("Neon presets.txt", named);
    }
    std::filesystem::create_symlink(
        held == Held::relativeLink ? std::filesystem::relative(named, plugin.userSettings()) : named,
        userFile(kNeonPresetFile));
  }
  std::filesystem::path target() const { return target_.empty() ? userFile(kNeonPresetFile) : target_; }
  void lay(const std::string& text) { writeFile(target(), text); }
  std::string file() const { return readFile(userFile(kNeonPresetFile)); }
  bool backupLeft() const {
    return std::filesystem::exists(userFile(kNeonPresetFile + "Tm")) ||
           std::filesystem::exists(target().string() + "Tm");
  }
  ai::FilePath path() const { return userPath(kNeonPresetFile); }
  // Quits and starts the plug-in again, as the next session.
  void startAgain() {
    ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
    ASSERT_EQ(plugin.start(), kNoErr);
    EXPECT_EQ(g->presetsEnabled, 1);
  }

 private:
  std::filesystem::path target_;
};

TEST_F(Rewrites, UpdatesOneBlockAndLeavesTheOthersByteForByte) {
  lay(withUsers({0, 1, 2}));
  ASSERT_EQ(updateBlockData(path(), "$\tLast Setting\rA\t42\r", kPresetLastSetting, nullptr, 0), kNoErr);
  EXPECT_EQ(file(), presetText(kNeonPresetFile, {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t42\r"),
                                       block("P0", "A\t0\r"), block("P1", "A\t1\r"), block("P2", "A\t2\r")}));
  EXPECT_FALSE(backupLeft());

  ASSERT_EQ(updateBlockData(path(), "$\tRenamed\rA\t9\r", 1, nullptr, 0), kNoErr);
  EXPECT_EQ(file(), presetText(kNeonPresetFile, {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t42\r"),
                                       block("P0", "A\t0\r"), block("Renamed", "A\t9\r"), block("P2", "A\t2\r")}));
}

TEST_F(Rewrites, AnUpdatePastTheLastBlockChangesNothingAndSaysSo) {
  lay(withUsers({0}));
  EXPECT_EQ(updateBlockData(path(), "$\tX\rA\t9\r", 5, nullptr, 0), kPresetEndOfFileErr);
  EXPECT_EQ(updateBlockData(path(), "$\tX\rA\t9\r", 1, nullptr, 0), kPresetEndOfFileErr);
  EXPECT_EQ(file(), withUsers({0}));
  EXPECT_FALSE(backupLeft());
}

// Default and Last Setting are replaced only where the file names them so and
// they hold one setting's lines: where a marker was damaged, the block in
// their place is another one (the first user preset, once both shift by one),
// or the block after is merged into theirs, and it stays as it is.
struct MisnamedSetting {
  const char* name;
  std::string from, to;  // the damage, in the whole file
  bool defaultReplaced, lastReplaced;
};

void PrintTo(const MisnamedSetting& c, std::ostream* os) { *os << c.name; }

class MisnamedSettings : public Rewrites, public ::testing::WithParamInterface<MisnamedSetting> {};

TEST_P(MisnamedSettings, AreNotReplaced) {
  const auto damage = [](std::string text) {
    if (const size_t at = text.find(GetParam().from); at != std::string::npos)
      text.replace(at, GetParam().from.size(), GetParam().to);
    return text;
  };
  const std::string damaged = damage(withUsers({0, 1}));
  const std::string firstUser = damage(block("P0", "A\t0\r"));
  for (const PresetIndex index : {kPresetDefaultSetting, kPresetLastSetting}) {
    SCOPED_TRACE(index);
    lay(damaged);
    const bool replaced = index == kPresetDefaultSetting ? GetParam().defaultReplaced : GetParam().lastReplaced;
    const std::string text = block(index == kPresetDefaultSetting ? "Default Setting" : "Last Setting", "A\t42\r");
    EXPECT_EQ(updateBlockData(path(), text.c_str(), index, nullptr, 0), replaced ? kNoErr : kPresetFileErr);
    if (!replaced) {
      EXPECT_EQ(file(), damaged);
    }
    EXPECT_NE(file().find(firstUser), std::string::npos);
    EXPECT_FALSE(backupLeft());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Damages, MisnamedSettings,
    ::testing::Values(MisnamedSetting{"default_marker", "$\tDefault", "#\tDefault", false, false},
                      MisnamedSetting{"default_tab", "$\tDefault", "$ Default", false, false},
                      MisnamedSetting{"default_name", "Default Setting", "Default Settinh", false, true},
                      MisnamedSetting{"default_name_longer", "Default Setting\r", "Default Settings\r", false, true},
                      MisnamedSetting{"last_marker", "$\tLast", "#\tLast", false, false},
                      MisnamedSetting{"last_name", "Last Setting", "last Setting", true, false},
                      MisnamedSetting{"last_line_end", "Last Setting\r", "Last Setting\t", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first user preset's marker damaged merges it into the Last Setting.
std::vector<MisnamedSetting> firstUserMarkerDamaged() {
  std::vector<MisnamedSetting> cases;
  for (const MarkerDamage& damage : markerDamages())
    cases.push_back({damage.name, "$\tP0\r", damage.marker + "P0\r", true, false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FirstUserMarker, MisnamedSettings, ::testing::ValuesIn(firstUserMarkerDamaged()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewrites, DeletesSeveralUserPresets) {
  lay(withUsers({0, 1, 2, 3, 4}));
  const short indices[] = {0, 2};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 2), kNoErr);
  EXPECT_EQ(file(), withUsers({1, 3, 4}));
  EXPECT_FALSE(backupLeft());
}

TEST_F(Rewrites, DefaultAndLastAreNeverDeleted) {
  lay(withUsers({0, 1}));
  const short indices[] = {-2, -1, 1};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 3), kNoErr);
  EXPECT_EQ(file(), withUsers({0}));
}

struct ReorderCase {
  const char* name;
  int users;
  PresetIndex moved;
  PresetIndex target;
  std::vector<int> order;
};

class Reorders : public Rewrites, public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(Reorders, MovesOneUserPreset) {
  const ReorderCase& c = GetParam();
  std::vector<int> before;
  for (int k = 0; k < c.users; ++k) before.push_back(k);
  lay(withUsers(before));
  ASSERT_EQ(reorderBlockData(path(), c.target, c.moved), kNoErr);
  EXPECT_EQ(file(), withUsers(c.order));
  EXPECT_FALSE(backupLeft());
}

INSTANTIATE_TEST_SUITE_P(Moves, Reorders,
                         ::testing::Values(ReorderCase{"forward", 4, 0, 2, {1, 2, 0, 3}},
                                           ReorderCase{"backward", 4, 3, 1, {0, 3, 1, 2}},
                                           ReorderCase{"to_the_end", 4, 1, 3, {0, 2, 3, 1}},
                                           ReorderCase{"to_the_front", 4, 2, 0, {2, 0, 1, 3}},
                                           ReorderCase{"past_the_end", 3, 0, 9, {1, 2, 0}},
                                           ReorderCase{"in_place", 3, 1, 1, {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a NUL byte stands in a person's file, as one damaged byte leaves it:
// in user preset holder, at offset from the "$" of its block, or nowhere.
struct NulByte {
  const char* name;
  int holder;
  size_t offset;
};

void PrintTo(const NulByte& nul, std::ostream* out) { *out << nul.name; }

// A move forward and a move back, each of user preset moved to target.
struct Move {
  const char* name;
  PresetIndex moved;
  PresetIndex target;
  std::vector<int> order;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class MovesOfPresetsWithNulBytes : public Rewrites, public ::testing::WithParamInterface<std::tuple<Move, NulByte>> {};

// The preset window lists a name without its NUL bytes; the move must still
// copy every byte of every preset, the moved one too.
TEST_P(MovesOfPresetsWithNulBytes, KeepEveryByteOfEveryPreset) {
  const auto& [move, nul] = GetParam();
  std::vector<std::string> users;
  for (int k = 0; k < 4; ++k) users.push_back(block("Alpha" + std::to_string(k), "A\t14\rB\t0.025000\rC\t1\r"));
  if (nul.holder >= 0) users[nul.holder][nul.offset] = '\0';
  const auto fileOf = [&](const std::vector<int>& order) {
    std::vector<std::string> blocks = {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r")};
    for (int k : order) blocks.push_back(users[k]);
    return presetText(kNeonPresetFile, blocks);
  };
  lay(fileOf({0, 1, 2, 3}));
  ASSERT_EQ(reorderBlockData(path(), move.target, move.moved), kNoErr);
  EXPECT_EQ(file(), fileOf(move.order));
  EXPECT_FALSE(backupLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, MovesOfPresetsWithNulBytes,
    ::testing::Combine(::testing::Values(Move{"forward", 1, 3, {0, 2, 3, 1}}, Move{"back", 1, 0, {1, 0, 2, 3}}),
                       ::testing::Values(NulByte{"in_the_moved_name", 1, 4}, NulByte{"in_the_moved_values", 1, 11},
                                         NulByte{"at_the_moved_end", 1, 28}, NulByte{"in_one_passed", 2, 4},
                                         NulByte{"in_one_in_place", 3, 20}, NulByte{"none", -1, 0})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// A preset too long for the buffer a block is read into moves whole.
TEST_F(Rewrites, AMovedPresetOfAnyLengthMovesWhole) {
  const std::string longOne = block("Long", std::string(kPresetBlockBufferSize, 'x') + "\r");
  const auto fileOf = [&](bool longFirst) {
    std::vector<std::string> blocks = {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r")};
    blocks.insert(blocks.end(), longFirst ? std::initializer_list<std::string>{longOne, block("P0")}
                                          : std::initializer_list<std::string>{block("P0"), longOne});
    return presetText(kNeonPresetFile, blocks);
  };
  lay(fileOf(true));
  ASSERT_EQ(reorderBlockData(path(), 1, 0), kNoErr);
  EXPECT_EQ(file(), fileOf(false));
}

TEST_F(Rewrites, AReorderOfAMissingOrNegativeIndexChangesNothing) {
  lay(withUsers({0, 1}));
  EXPECT_EQ(reorderBlockData(path(), 0, 5), kPresetEndOfFileErr);
  EXPECT_EQ(reorderBlockData(path(), -1, 1), kPresetFileErr);
  EXPECT_EQ(reorderBlockData(path(), 0, -2), kPresetFileErr);
  EXPECT_EQ(file(), withUsers({0, 1}));
  EXPECT_FALSE(backupLeft());
}

TEST_F(Rewrites, AnOlderFileKeepsItsHeader) {
  lay(withUsers({0, 1, 2}, kOlderPresetFileBanner));
  ASSERT_EQ(updateBlockData(path(), "$\tLast Setting\rA\t1\r", kPresetLastSetting, nullptr, 0), kNoErr);
  const short indices[] = {1};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 1), kNoErr);
  ASSERT_EQ(reorderBlockData(path(), 0, 1), kNoErr);
  EXPECT_EQ(file(), presetText(kNeonPresetFile,
                               {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t1\r"),
                                block("P2", "A\t2\r"), block("P0", "A\t0\r")},
                               kOlderPresetFileBanner));
}

struct PresetFileHolding {
  const char* name;
  Held held;
};

class HeldPresetFileRewrites : public Rewrites, public ::testing::WithParamInterface<PresetFileHolding> {};

// Presets kept in another folder and linked into the settings folder go on
// following the link; the file stays as private as its user made it.
TEST_P(HeldPresetFileRewrites, RewriteTheFileWhereItLiesKeepingItsPermissions) {
  hold(GetParam().held);
  lay(withUsers({0, 1, 2}));
  using std::filesystem::perms;
  std::filesystem::permissions(target(), perms::owner_read | perms::owner_write | perms::group_read);
  ASSERT_EQ(updateBlockData(path(), "$\tLast Setting\rA\t42\r", kPresetLastSetting, nullptr, 0), kNoErr);
  const short indices[] = {0};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 1), kNoErr);
  ASSERT_EQ(reorderBlockData(path(), 0, 1), kNoErr);
  EXPECT_EQ(readFile(target()), presetText(kNeonPresetFile, {block("Default Setting", "A\t-2\r"),
                                                             block("Last Setting", "A\t42\r"), block("P2", "A\t2\r"),
                                                             block("P1", "A\t1\r")}));
  EXPECT_EQ(std::filesystem::is_symlink(userFile(kNeonPresetFile)), GetParam().held != Held::inPlace);
  EXPECT_EQ(std::filesystem::status(target()).permissions() & perms::all,
            perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_FALSE(backupLeft());
}

INSTANTIATE_TEST_SUITE_P(Files, HeldPresetFileRewrites,
                         ::testing::Values(PresetFileHolding{"in_place", Held::inPlace},
                                           PresetFileHolding{"relative_link", Held::relativeLink},
                                           PresetFileHolding{"absolute_link", Held::absoluteLink},
                                           PresetFileHolding{"link_to_link", Held::linkToLink}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewrites, ALinkThatNamesItselfIsLeftAlone) {
  std::filesystem::remove(userFile(kNeonPresetFile));
  std::filesystem::create_symlink(kNeonPresetFile, userFile(kNeonPresetFile));
  EXPECT_EQ(updateBlockData(path(), "$\tX\r", 0, nullptr, 0), kPresetFileErr);
  EXPECT_EQ(std::filesystem::read_symlink(userFile(kNeonPresetFile)), kNeonPresetFile);
  EXPECT_FALSE(std::filesystem::exists(userFile(kNeonPresetFile + "Tm")));
}

// What stands at the name a rewrite's new file takes ("Nw"): the user's own
// file a stopped rewrite left goes; anything else (a link, a second name of a
// file, a folder) is left as it is, never followed, and the rewrite takes a
// fresh name. Either way the rewrite is done and leaves no new file behind.
enum class AtNewName { leftover, link, secondName, folder };

struct HeldNewName {
  const char* name;
  AtNewName at;
};

void PrintTo(const HeldNewName& held, std::ostream* out) { *out << held.name; }

class HeldNewNames : public Rewrites, public ::testing::WithParamInterface<HeldNewName> {};

TEST_P(HeldNewNames, NeitherStopNorMisleadARewrite) {
  const AtNewName at = GetParam().at;
  lay(withUsers({0, 1}));
  const std::filesystem::path newName = userFile(kNeonPresetFile + "Nw");
  const std::filesystem::path elsewhere = plugin.home.path() / "Elsewhere.txt";
  writeFile(elsewhere, "someone else's");
  if (at == AtNewName::leftover) writeFile(newName, withUsers({0}).substr(0, 90));
  if (at == AtNewName::link) std::filesystem::create_symlink(elsewhere, newName);
  if (at == AtNewName::secondName) std::filesystem::create_hard_link(elsewhere, newName);
  if (at == AtNewName::folder) std::filesystem::create_directory(newName);
  const short indices[] = {0};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 1), kNoErr);
  EXPECT_EQ(file(), withUsers({1}));
  EXPECT_EQ(readFile(elsewhere), "someone else's");
  EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(newName)), at != AtNewName::leftover);
  EXPECT_EQ(std::filesystem::is_symlink(newName), at == AtNewName::link);
  EXPECT_FALSE(std::filesystem::exists(userFile(kNeonPresetFile + "Nw2")));
}

INSTANTIATE_TEST_SUITE_P(Things, HeldNewNames,
                         ::testing::Values(HeldNewName{"leftover", AtNewName::leftover},
                                           HeldNewName{"link", AtNewName::link},
                                           HeldNewName{"second_name", AtNewName::secondName},
                                           HeldNewName{"folder", AtNewName::folder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewrites, AFileThatFailsItsCheckIsLeftAlone) {
  const std::string strange = presetTextWithUsers(kNeonPresetFile, 1, std::string(69, '<'));
  lay(strange);
  EXPECT_EQ(updateBlockData(path(), "$\tX\r", 0, nullptr, 0), kPresetFileErr);
  EXPECT_EQ(file(), strange);
  EXPECT_FALSE(backupLeft());
}

TEST_F(Rewrites, AFileWithoutBlocksIsRestored) {
  lay(presetText(kNeonPresetFile, {}));
  EXPECT_EQ(updateBlockData(path(), "$\tX\r", 0, nullptr, 0), kPresetEndOfFileErr);
  EXPECT_EQ(file(), presetText(kNeonPresetFile, {}));
  EXPECT_FALSE(backupLeft());
}

TEST_F(Rewrites, FirstPutsBackTheBackupOfARewriteThatStopped) {
  lay(withUsers({0, 1}).substr(0, 150));
  writeFile(userFile(kNeonPresetFile + "Tm"), withUsers({0, 1, 2, 3}));
  const short indices[] = {0};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 1), kNoErr);
  EXPECT_EQ(file(), withUsers({1, 2, 3}));
  EXPECT_FALSE(backupLeft());
}

// What is no preset file at the backup's name is no backup: the rewrite goes
// on and leaves it as it is.
TEST_F(Rewrites, AnOldBackupDoesNotStandInTheWay) {
  lay(withUsers({0, 1}));
  writeFile(userFile(kNeonPresetFile + "Tm"), "left over");
  const short indices[] = {0};
  ASSERT_EQ(updateBlockData(path(), nullptr, 0, indices, 1), kNoErr);
  EXPECT_EQ(file(), withUsers({1}));
  EXPECT_EQ(readFile(userFile(kNeonPresetFile + "Tm")), "left over");
}

// What stands at the backup's name, a valid preset file to look at, that no
// rewrite made: another's file, or a link to another preset file of the user.
enum class NotABackup { linkToAnotherPresetFile, anotherUsersFile };

const char* nameOf(NotABackup laid) {
  return laid == NotABackup::linkToAnotherPresetFile ? "link_to_another_preset_file" : "another_users_file";
}
void PrintTo(NotABackup laid, std::ostream* out) { *out << nameOf(laid); }

class NotBackups : public Rewrites, public ::testing::WithParamInterface<NotABackup> {};

// Only a backup a rewrite made goes back over the user's file, at the start as
// at a rewrite.
TEST_P(NotBackups, AreNeverPutBackOverTheFile) {
  lay(withUsers({0, 1, 2}));
  const std::filesystem::path backup = userFile(kNeonPresetFile + "Tm");
  const std::filesystem::path other = plugin.home.path() / "Other presets.txt";
  writeFile(other, withUsers({7}));
  if (GetParam() == NotABackup::linkToAnotherPresetFile) {
    std::filesystem::create_symlink(other, backup);
  } else {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
    writeFile(backup, withUsers({7}));
    ASSERT_EQ(::chown(backup.c_str(), kNobody, kNobody), 0);
  }
  startAgain();
  EXPECT_EQ(file(), withUsers({0, 1, 2}));
  ASSERT_EQ(updateBlockData(path(), "$\tLast Setting\rA\t5\r", kPresetLastSetting, nullptr, 0), kNoErr);
  EXPECT_NE(file().find("$\tP2\r"), std::string::npos);
  EXPECT_EQ(readFile(other), withUsers({7}));
  EXPECT_EQ(std::filesystem::is_symlink(backup), GetParam() == NotABackup::linkToAnotherPresetFile);
}

INSTANTIATE_TEST_SUITE_P(Things, NotBackups,
                         ::testing::Values(NotABackup::linkToAnotherPresetFile, NotABackup::anotherUsersFile),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// Each operation, its writes failing after a given number of bytes.
struct RewriteFailureCase {
  const char* name;
  size_t bytesWritten;
  AIErr (*operation)(const ai::FilePath& path) KX_NODISCARD;
};

class RewriteFailures : public Rewrites, public ::testing::WithParamInterface<RewriteFailureCase> {};

TEST_P(RewriteFailures, LeaveTheOldFileIntactAndAreReported) {
  const std::string before = withUsers({0, 1, 2, 3});
  lay(before);
  FailingWrites failing(GetParam().bytesWritten);
  EXPECT_EQ(GetParam().operation(path()), kPresetFileErr);
  EXPECT_EQ(file(), before);
  EXPECT_FALSE(backupLeft());
}

AIErr updateLast(const ai::FilePath& p) { return updateBlockData(p, "$\tLast Setting\rA\t7\r", -1, nullptr, 0); }
AIErr deleteFirst(const ai::FilePath& p) {
  const short indices[] = {0};
  return updateBlockData(p, nullptr, 0, indices, 1);
}
AIErr moveFirstToLast(const ai::FilePath& p) { return reorderBlockData(p, 3, 0); }

INSTANTIATE_TEST_SUITE_P(HalfWay, RewriteFailures,
                         ::testing::Values(RewriteFailureCase{"update_in_the_header", 10, updateLast},
                                           RewriteFailureCase{"update_half_way", 120, updateLast},
                                           RewriteFailureCase{"delete_half_way", 120, deleteFirst},
                                           RewriteFailureCase{"reorder_half_way", 120, moveFirstToLast}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rewrites, AWriteFailingAtTheVeryLastByteIsAFailureToo) {
  const std::string before = withUsers({0, 1, 2, 3});
  lay(before);
  FailingWrites failing(withUsers({1, 2, 3}).size() - 1);
  EXPECT_EQ(deleteFirst(path()), kPresetFileErr);
  EXPECT_EQ(file(), before);
  EXPECT_FALSE(backupLeft());
}

// A rewrite killed at each of its steps, as the process of a person who quits
// by force or whose machine stops. The next start finds every preset: the file
// as it was, or, once the backup is gone, the file rewritten whole.
struct KilledRewrite {
  const char* name;
  AIErr (*operation)(const ai::FilePath& path) KX_NODISCARD;
  std::string rewritten;  // the file once the operation is done
};

AIErr updateUser(const ai::FilePath& p) { return updateBlockData(p, "$\tMedium\rA\t42\r", 1, nullptr, 0); }
AIErr deleteSome(const ai::FilePath& p) {
  const short indices[] = {0, 2};
  return updateBlockData(p, nullptr, 0, indices, 2);
}
AIErr moveLastToFirst(const ai::FilePath& p) { return reorderBlockData(p, 0, 3); }

// Where the child is killed: at a step, or once this many bytes of the new
// file are written.
struct KillPoint {
  const char* name;
  std::optional<PresetRewriteStep> step;
  size_t bytesWritten;
  bool rewritten;  // the rewrite counts as done
};

void PrintTo(const KilledRewrite& rewrite, std::ostream* out) { *out << rewrite.name; }
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

// Runs the operation in a child process killed at the point; true when it was.
bool killedAt(const KillPoint& point, AIErr (*operation)(const ai::FilePath&) KX_NODISCARD, const ai::FilePath& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    killPresetStoreAt(point.step, point.bytesWritten);
    const AIErr err = operation(path);
    ::_exit(err == kNoErr ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void PrintTo(const PresetFileHolding& held, std::ostream* out) { *out << held.name; }

class KilledRewrites : public Rewrites,
                       public ::testing::WithParamInterface<std::tuple<KilledRewrite, KillPoint, PresetFileHolding>> {};

TEST_P(KilledRewrites, LoseNoPresetAtTheNextStart) {
  const auto& [rewrite, point, held] = GetParam();
  hold(held.held);
  const std::string before = withUsers({0, 1, 2, 3});
  lay(before);
  ASSERT_TRUE(killedAt(point, rewrite.operation, path()));
  startAgain();
  EXPECT_EQ(file(), point.rewritten ? rewrite.rewritten : before);
  EXPECT_FALSE(backupLeft());
  EXPECT_FALSE(std::filesystem::exists(target().string() + "Nw"));
  EXPECT_EQ(std::filesystem::is_symlink(userFile(kNeonPresetFile)), held.held != Held::inPlace);
  // The next rewrite starts from that file.
  ASSERT_EQ(updateBlockData(path(), "$\tLast Setting\rA\t5\r", kPresetLastSetting, nullptr, 0), kNoErr);
  EXPECT_NE(file().find("$\tP3\r"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, KilledRewrites,
    ::testing::Combine(
        ::testing::Values(
            KilledRewrite{"update", updateUser,
                          presetText(kNeonPresetFile,
                                     {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r"),
                                      block("P0", "A\t0\r"), block("Medium", "A\t42\r"), block("P2", "A\t2\r"),
                                      block("P3", "A\t3\r")})},
            KilledRewrite{"delete", deleteSome, withUsers({1, 3})},
            KilledRewrite{"reorder", moveLastToFirst, withUsers({3, 0, 1, 2})}),
        ::testing::Values(KillPoint{"new_file_begun", std::nullopt, 1, false},
                          KillPoint{"new_file_half_written", std::nullopt, 120, false},
                          KillPoint{"new_file_made", PresetRewriteStep::newFileMade, 0, false},
                          KillPoint{"new_file_in_place", PresetRewriteStep::newFileWritten, 0, true}),
        ::testing::Values(PresetFileHolding{"in_place", Held::inPlace}, PresetFileHolding{"linked", Held::relativeLink})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
             std::get<2>(info.param).name;
    });

AIErr addMedium(const ai::FilePath& p) { return appendBlockData(p, "$\tMedium\rA\t9\r"); }

TEST_F(Rewrites, AnAddKilledHalfWayKeepsEveryEarlierPreset) {
  const std::string before = withUsers({0, 1, 2, 3});
  lay(before);
  ASSERT_TRUE(killedAt(KillPoint{"half_way", std::nullopt, 10, false}, addMedium, path()));
  startAgain();
  EXPECT_EQ(file().substr(0, before.size()), before);
  EXPECT_FALSE(backupLeft());
}

}  // namespace

namespace {

// Two sessions of one home rewriting the same file at once, round after
// round, each its own Last Setting and a preset of its own added: every
// rewrite of either succeeds, and the file ends whole with every preset added.
TEST_F(Rewrites, TwoSessionsRewritingOneFileBothSucceedEveryTime) {
  lay(withUsers({0, 1}));
  constexpr int kRounds = 150;
  pid_t sessions[2];
  for (int session = 0; session < 2; ++session) {
    sessions[session] = ::fork();
    if (sessions[session] == 0) {
      const std::string name = "S" + std::to_string(session);
      for (int round = 0; round < kRounds; ++round) {
        const std::string last = "$\tLast Setting\rA\t" + std::to_string(round) + "\r";
        const std::string added = "$\t" + name + "\rA\t" + std::to_string(round) + "\r";
        if (updateBlockData(path(), last.c_str(), kPresetLastSetting, nullptr, 0) != kNoErr ||
            appendBlockData(path(), added.c_str()) != kNoErr)
          ::_exit(1);
      }
      ::_exit(0);
    }
  }
  for (const pid_t session : sessions) {
    int status = 0;
    ASSERT_EQ(::waitpid(session, &status, 0), session);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  unsigned int count = 0;
  ASSERT_EQ(pickupPresetName(path(), nullptr, 0, count), kNoErr);
  EXPECT_EQ(count, 2u + 2 * kRounds);
  EXPECT_FALSE(backupLeft());
  EXPECT_FALSE(std::filesystem::exists(target().string() + "Nw"));
}

}  // namespace
