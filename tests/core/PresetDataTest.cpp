#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "PresetTestSupport.h"
#include "core/BlockData.h"
#include "core/ErrorReport.h"
#include "core/PresetData.h"
#include "core/PresetErrors.h"
#include "core/PresetFileNames.h"
#include "core/PresetFolders.h"
#include "core/PresetRecordHeader.h"
#include "threed/_3DTFilterParams.h"

namespace {

// A feature of the test's own, in the Border file's row.
struct TestRecord {
  PresetRecordHeader header;
  int32_t a;
  AIReal b;
};

void writeTest(char* text, void* record) {
  auto* r = static_cast<TestRecord*>(record);
  setHeader_toBlockData(text, r->header.presetName);
  setTagValue_toBlockData(text, "A", kTagInt, &r->a);
  setTagValue_toBlockData(text, "B", kTagDouble, &r->b);
}

PresetIndex gLastIndexRead = 99;

void readTest(char* text, void* record, PresetIndex index) {
  auto* r = static_cast<TestRecord*>(record);
  gLastIndexRead = index;
  getTagValue_fromBlockData(text, "A", kTagInt, &r->a);
  getTagValue_fromBlockData(text, "B", kTagDouble, &r->b);
}

const PresetBlockFunctions kTestTable[] = {
    {kPresetFileBorder, writeTest, readTest},
    {kPresetFileCircle, nullptr, nullptr},
    {kPresetFile3DArc, writeTest, readTest},
};

const std::string kBorder = "KALDORIX4_PST_Border.txt";

class PresetData : public PresetStoreTest {
 protected:
  void SetUp() override {
    PresetStoreTest::SetUp();
    usePresetBlockTable(kTestTable);
    std::strcpy(record.header.fileName, kBorder.c_str());
    record.a = 3;
    record.b = 0.5;
  }
  std::string file() const { return readFile(userFile(kBorder)); }
  // A damaged Border file made anew (newPresetFile, record.a 5), meanwhile run
  // while the alert of its keeping aside is up; its bytes kept aside are checked.
  void newFileWhileTheAlertIsUp(const std::function<void()>& meanwhile);

  TestRecord record{};
};

TEST_F(PresetData, CreatesAFileWithDefaultAndLastSetting) {
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  EXPECT_EQ(file(), presetText(kBorder, {block("Default Setting", "A\t3\rB\t0.500000\r"),
                                         block("Last Setting", "A\t3\rB\t0.500000\r")}));
  EXPECT_STREQ(record.header.presetName, "Last Setting");
}

TEST_F(PresetData, ReadsDefaultAndLastIntoTheRecord) {
  writeFile(userFile(kBorder),
            presetText(kBorder, {block("Default Setting", "A\t1\rB\t1.5\r"), block("Last Setting", "A\t2\r")}));
  ASSERT_EQ(readPresetData(nullptr, &record, kPresetDefaultSetting), kNoErr);
  EXPECT_EQ(record.a, 1);
  EXPECT_EQ(record.b, 1.5);
  EXPECT_EQ(gLastIndexRead, kPresetDefaultSetting);
  ASSERT_EQ(readPresetData(nullptr, &record, kPresetLastSetting), kNoErr);
  EXPECT_EQ(record.a, 2);
  EXPECT_EQ(record.b, 1.5);  // no B in that block
  EXPECT_EQ(readPresetData(nullptr, &record, 0), kPresetEndOfFileErr);
  EXPECT_EQ(record.a, 2);
}

TEST_F(PresetData, AppendsAndUpdatesUserPresets) {
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  std::strcpy(record.header.presetName, "First");
  ASSERT_EQ(writePresetData(nullptr, &record), kNoErr);
  record.a = 4;
  std::strcpy(record.header.presetName, "Sec\tond");
  ASSERT_EQ(writePresetData(nullptr, &record), kNoErr);

  record.a = 5;
  std::strcpy(record.header.presetName, "First again");
  ASSERT_EQ(updatePresetData(nullptr, &record, 0), kNoErr);
  record.a = 6;
  ASSERT_EQ(updatePresetData(nullptr, &record, kPresetLastSetting), kNoErr);
  EXPECT_STREQ(record.header.presetName, "Last Setting");
  EXPECT_EQ(file(),
            presetText(kBorder,
                       {block("Default Setting", "A\t3\rB\t0.500000\r"), block("Last Setting", "A\t6\rB\t0.500000\r"),
                        block("First again", "A\t5\rB\t0.500000\r"), block("Sec ond", "A\t4\rB\t0.500000\r")}));
}

// An update to a block the file holds already writes nothing, so that a
// session that changes no setting leaves the files alone; a changed block is
// written. The file's time is set back after each update, so one that writes
// is seen by the time of the file it leaves.
TEST_F(PresetData, AnUpdateWritesOnlyAChangedBlock) {
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  std::strcpy(record.header.presetName, "User");
  ASSERT_EQ(writePresetData(nullptr, &record), kNoErr);
  struct Update {
    PresetIndex index;
    const char* name;
    int32_t a;
    bool writes;
  };
  const auto setBack = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(userFile(kBorder), setBack);
  for (const Update& u : {Update{kPresetLastSetting, "", 3, false}, Update{kPresetLastSetting, "", 8, true},
                          Update{kPresetLastSetting, "", 8, false}, Update{0, "User", 3, false},
                          Update{0, "User", 9, true}}) {
    std::strcpy(record.header.presetName, u.name);
    record.a = u.a;
    ASSERT_EQ(updatePresetData(nullptr, &record, u.index), kNoErr);
    EXPECT_EQ(std::filesystem::last_write_time(userFile(kBorder)) != setBack, u.writes) << u.index << " " << u.a;
    std::filesystem::last_write_time(userFile(kBorder), setBack);
  }
  EXPECT_EQ(file(), presetText(kBorder, {block("Default Setting", "A\t3\rB\t0.500000\r"),
                                         block("Last Setting", "A\t8\rB\t0.500000\r"),
                                         block("User", "A\t9\rB\t0.500000\r")}));
}

// A panel, tool or effect that lets go of its record keeps it as "Last
// Setting"; when that cannot be stored the person is told as for every preset
// store failure, whatever stopped it, and the file is left as it was.
struct KeepFailure {
  const char* name;
  std::function<void(kxhost::Host&, TestRecord&)> spoil;
  AIErr code;                      // shown under the message
  size_t bytesWritten = SIZE_MAX;  // before the writes fall short
};

class LastSettingKept : public PresetData, public ::testing::WithParamInterface<KeepFailure> {};

TEST_P(LastSettingKept, ThatCannotBeStoredShowsThePresetFileErrorAndLeavesTheFile) {
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  const std::string before = file();
  record.a = 7;
  plugin.host.user().clearShown();
  {
    FailingWrites writes(GetParam().bytesWritten);
    GetParam().spoil(plugin.host, record);
    keepLastSetting(nullptr, &record);
    plugin.host.failures().clear();
  }
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_EQ(plugin.host.user().shown()[0].kind, kxhost::ShownAlert::Kind::error);
  EXPECT_EQ(plugin.host.user().shown()[0].text, qvr::alert_text("Preset File Error!", GetParam().code));
  EXPECT_EQ(file(), before);
  std::strcpy(record.header.fileName, kBorder.c_str());
  keepLastSetting(nullptr, &record);
  EXPECT_EQ(file(), presetText(kBorder, {block("Default Setting", "A\t3\rB\t0.500000\r"),
                                         block("Last Setting", "A\t7\rB\t0.500000\r")}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LastSettingKept,
    ::testing::Values(
        KeepFailure{"allocation_refused",
                    [](kxhost::Host& host, TestRecord&) { host.failures().add("AllocateBlock", kOutOfMemoryErr); },
                    kOutOfMemoryErr},
        KeepFailure{"write_falls_short", [](kxhost::Host&, TestRecord&) {}, kPresetFileErr, 10},
        KeepFailure{"record_of_a_file_nobody_writes",
                    [](kxhost::Host&, TestRecord& r) { std::strcpy(r.header.fileName, "KALDORIX4_PST_Circle.txt"); },
                    kPresetFileErr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetData, APresetNameCannotAddOrShiftBlocks) {
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  std::strcpy(record.header.presetName, "$\tEvil\r$\tMore");
  ASSERT_EQ(writePresetData(nullptr, &record), kNoErr);
  std::memset(record.header.presetName, 'x', sizeof record.header.presetName);  // no terminator
  ASSERT_EQ(writePresetData(nullptr, &record), kNoErr);
  unsigned int count = 0;
  char list[kPresetNameListSize];
  ASSERT_EQ(pickupPresetName(userPath(kBorder), list, sizeof list, count), kNoErr);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(std::string(list), "  Evil $ More\t" + std::string(255, 'x'));
}

TEST_F(PresetData, DeletesAndReordersThroughTheRecordsFile) {
  writeFile(userFile(kBorder), presetTextWithUsers(kBorder, 4));
  const short indices[] = {3};
  ASSERT_EQ(deletePresetData(nullptr, &record, indices, 1), kNoErr);
  ASSERT_EQ(reorderPresetData(nullptr, &record, 0, 2), kNoErr);
  char list[kPresetNameListSize];
  unsigned int count = 0;
  ASSERT_EQ(pickupPresetName(userPath(kBorder), list, sizeof list, count), kNoErr);
  EXPECT_STREQ(list, "P2\tP0\tP1");
}

TEST_F(PresetData, AFileNoFeatureWritesGetsNoEmptyBlocks) {
  std::strcpy(record.header.fileName, "KALDORIX4_PST_Circle.txt");
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  EXPECT_EQ(readFile(userFile("KALDORIX4_PST_Circle.txt")), presetText("KALDORIX4_PST_Circle.txt", {}));

  const std::string withUsers = presetTextWithUsers("KALDORIX4_PST_Circle.txt", 2);
  writeFile(userFile("KALDORIX4_PST_Circle.txt"), withUsers);
  EXPECT_EQ(writePresetData(nullptr, &record), kPresetFileErr);
  EXPECT_EQ(updatePresetData(nullptr, &record, 0), kPresetFileErr);
  EXPECT_EQ(readFile(userFile("KALDORIX4_PST_Circle.txt")), withUsers);
  record.a = 77;
  EXPECT_EQ(readPresetData(nullptr, &record, 0), kNoErr);
  EXPECT_EQ(record.a, 77);
}

TEST_F(PresetData, AnUpdateThatStoresWhatTheBlockHoldsWritesNothing) {
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  ASSERT_EQ(writePresetData(nullptr, &record), kNoErr);
  const std::string before = file();
  {
    FailingWrites nothingCanBeWritten(0);
    EXPECT_EQ(updatePresetData(nullptr, &record, kPresetLastSetting), kNoErr);
    EXPECT_EQ(updatePresetData(nullptr, &record, kPresetDefaultSetting), kPresetFileErr);  // its name differs
    record.a = 4;
    EXPECT_EQ(updatePresetData(nullptr, &record, kPresetLastSetting), kPresetFileErr);
    EXPECT_EQ(updatePresetData(nullptr, &record, 1), kPresetEndOfFileErr);
  }
  EXPECT_EQ(file(), before);
}

// Each preset file in the folder by the file that holds it, which a rewrite replaces.
std::map<std::string, ino_t> filesIn(const std::filesystem::path& folder) {
  std::map<std::string, ino_t> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    struct stat info {};
    EXPECT_EQ(::stat(entry.path().c_str(), &info), 0);
    files[entry.path().filename().string()] = info.st_ino;
  }
  return files;
}

// A session with every effect's controller, ended by a quit, which keeps each
// one's Last Setting: the files it did not change are not written.
TEST(PresetFiles, AreNotWrittenBySessionThatChangedNothing) {
  InProcessPlugin p;
  auto session = [&p] {
    EXPECT_EQ(p.start(), kNoErr);
    EXPECT_EQ(p.host.startApplication(), kNoErr);
    std::map<std::string, ino_t> before = filesIn(p.userSettings());
    EXPECT_EQ(p.host.quitApplication(), kNoErr);
    return before;
  };
  std::map<std::string, ino_t> first = session();
  std::map<std::string, ino_t> after = filesIn(p.userSettings());
  // Fractalize's block holds the session's seed, which the delivered file does not.
  EXPECT_EQ(first.erase(gPresetFileName[kPresetFileFractalize]), 1u);
  EXPECT_EQ(after.erase(gPresetFileName[kPresetFileFractalize]), 1u);
  EXPECT_EQ(after, first);
  const std::map<std::string, ino_t> second = session();
  EXPECT_EQ(filesIn(p.userSettings()), second);
}

// A file that became unreadable since the start may hold the person's
// presets: it goes aside before the feature writes its file anew; a readable
// file is written over as it always was.
TEST_F(PresetData, ANewFileKeepsAnUnreadableOneAsideFirst) {
  std::string damaged = presetTextWithUsers(kBorder, 2);
  damaged[30] = '\0';
  writeFile(userFile(kBorder), damaged);
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  EXPECT_EQ(file(), presetText(kBorder, {block("Default Setting", "A\t3\rB\t0.500000\r"),
                                         block("Last Setting", "A\t3\rB\t0.500000\r")}));
  EXPECT_EQ(readFile(userFile(kBorder + ".invalid")), damaged);
  EXPECT_FALSE(std::filesystem::exists(userFile(kBorder + ".invalid-2")));
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_EQ(plugin.host.user().shown()[0].text,
            "The preset file \"" + userFile(kBorder).string() +
                "\" could not be read and was replaced by the default one; its earlier bytes are kept in \"" +
                userFile(kBorder + ".invalid").string() + "\".");
}

void PresetData::newFileWhileTheAlertIsUp(const std::function<void()>& meanwhile) {
  std::string damaged = presetTextWithUsers(kBorder, 2);
  damaged[30] = '\0';
  writeFile(userFile(kBorder), damaged);
  bool played = false;
  plugin.host.user().watchShown([&](const kxhost::ShownAlert&) {
    if (!std::exchange(played, true)) meanwhile();
  });
  record.a = 5;
  EXPECT_EQ(newPresetFile(nullptr, &record), kNoErr);
  plugin.host.user().watchShown(nullptr);
  EXPECT_TRUE(played);
  EXPECT_STREQ(record.header.presetName, "Last Setting");
  EXPECT_EQ(readFile(userFile(kBorder + ".invalid")), damaged);
  EXPECT_FALSE(std::filesystem::exists(userFile(kBorder + ".invalid-2")));
}

// While the alert of the file kept aside is up, a second session of the same
// home starts (so writes the delivered file in its place) and adds a preset:
// the new file is not written over theirs.
TEST_F(PresetData, ANewFileKeepsOneAnotherSessionWroteWhileTheAlertWasUp) {
  newFileWhileTheAlertIsUp([&] {
    ASSERT_EQ(setupPresetFolder(nullptr, ai::FilePath(plugin.defaultSettings().string() + "/"),
                                plugin.userSettings().c_str()),
              kNoErr);
    TestRecord theirs = record;
    theirs.a = 8;
    std::strcpy(theirs.header.presetName, "Theirs");
    ASSERT_EQ(writePresetData(nullptr, &theirs), kNoErr);
  });
  EXPECT_EQ(file(), readFile(plugin.defaultSettings() / kBorder) + block("Theirs", "A\t8\rB\t0.500000\r"));
  // Each session said where the bytes are, and nothing else was said.
  ASSERT_EQ(plugin.host.user().shown().size(), 2u);
  EXPECT_EQ(plugin.host.user().shown()[1].text, plugin.host.user().shown()[0].text);
}

// While that alert is up another session leaves the file holding only its
// header: no Last Setting there to keep, so the new file is written over it.
TEST_F(PresetData, ANewFileIsWrittenOverAHeaderOnlyFileFoundAtTheSecondLook) {
  newFileWhileTheAlertIsUp([&] {
    // Put in place as a session writes it: the kept-aside name keeps its bytes.
    writeFile(userFile(kBorder + "Nw"), presetText(kBorder, {}));
    std::filesystem::rename(userFile(kBorder + "Nw"), userFile(kBorder));
  });
  EXPECT_EQ(file(), presetText(kBorder, {block("Default Setting", "A\t5\rB\t0.500000\r"),
                                         block("Last Setting", "A\t5\rB\t0.500000\r")}));
  EXPECT_EQ(plugin.host.user().shown().size(), 1u);
}

class MergedLastSettings : public PresetData, public ::testing::WithParamInterface<MarkerDamage> {};

// The first user preset's marker damaged while a session runs merges it into
// the Last Setting: that block is neither read nor written over, as a file
// whose banner is damaged, so the set-up makes the file anew, keeping it aside
// first and saying where.
TEST_P(MergedLastSettings, AreRefusedAndTheFileKeptAside) {
  const std::string damaged = withMarkerDamaged(presetTextWithUsers(kBorder, 2), "P0", GetParam());
  writeFile(userFile(kBorder), damaged);
  record.a = 7;
  EXPECT_EQ(updatePresetData(nullptr, &record, kPresetLastSetting), kPresetFileErr);
  EXPECT_EQ(file(), damaged);
  EXPECT_EQ(readPresetData(nullptr, &record, kPresetLastSetting), kPresetFileErr);
  EXPECT_EQ(record.a, 7);
  ASSERT_EQ(newPresetFile(nullptr, &record), kNoErr);
  EXPECT_EQ(readFile(userFile(kBorder + ".invalid")), damaged);
  ASSERT_EQ(plugin.host.user().shown().size(), 1u);
  EXPECT_NE(plugin.host.user().shown()[0].text.find(userFile(kBorder + ".invalid").string()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FirstUserMarker, MergedLastSettings, ::testing::ValuesIn(markerDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetData, NothingHappensWhilePresetsAreDisabled) {
  writeFile(userFile(kBorder), presetTextWithUsers(kBorder, 2));
  g->presetsEnabled = 0;
  const short indices[] = {0};
  EXPECT_EQ(readPresetData(nullptr, &record, 0), kNoErr);
  EXPECT_EQ(record.a, 3);
  EXPECT_EQ(writePresetData(nullptr, &record), kNoErr);
  EXPECT_EQ(updatePresetData(nullptr, &record, 0), kNoErr);
  EXPECT_EQ(deletePresetData(nullptr, &record, indices, 1), kNoErr);
  EXPECT_EQ(reorderPresetData(nullptr, &record, 1, 0), kNoErr);
  EXPECT_EQ(newPresetFile(nullptr, &record), kNoErr);
  EXPECT_EQ(file(), presetTextWithUsers(kBorder, 2));
}

struct DispatchCase {
  const char* name;
  const char* fileName;
  int16_t kind;
  bool found;
};

class Dispatch : public PresetData, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, ChoosesByFileNameAndForThe3DPathByKind) {
  _3DTFilterParams threeD{};
  std::snprintf(threeD.header.fileName, sizeof threeD.header.fileName, "%s", GetParam().fileName);
  threeD.whatEffect = GetParam().kind;
  EXPECT_EQ(findPresetBlockFunctions(&threeD) != nullptr, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Names, Dispatch,
                         ::testing::Values(DispatchCase{"a_feature", "KALDORIX4_PST_Border.txt", -1, true},
                                           DispatchCase{"unknown", "KALDORIX4_PST_Unknown.txt", 0, false},
                                           DispatchCase{"prefix_only", "KALDORIX4_PST_Border", 0, false},
                                           DispatchCase{"3d_of_its_kind", "KALDORIX4_PST_3DArc.txt", 2, true},
                                           DispatchCase{"3d_of_another_kind", "KALDORIX4_PST_3DArc.txt", 3, false},
                                           DispatchCase{"3d_without_kind", "KALDORIX4_PST_3DArc.txt", -1, false},
                                           DispatchCase{"3d_kind_past_the_table", "KALDORIX4_PST_3DArc.txt", 12,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PresetBlockTable, HasOneRowPerFeatureFileAndNoneForTheTrailTool) {
  std::vector<int> seen(kPresetFileCount);
  for (const PresetBlockFunctions& row : presetBlockTable()) ++seen.at(row.file);
  for (int k = 0; k < kPresetFileCount; ++k) EXPECT_EQ(seen[k], k == kPresetFileTrailTool ? 0 : 1) << k;
  EXPECT_STREQ(gPresetFileName[kPresetFileCount], "");
  for (int kind = 0; kind < k3DKindCount; ++kind)
    EXPECT_EQ(std::string(g3DFTPresetFileName[kind]).rfind(k3DPresetFilePrefix, 0), 0u);
}

}  // namespace
