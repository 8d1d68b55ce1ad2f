// Start-up: the user settings folder is set up from the delivered defaults.
#include <gtest/gtest.h>

#include <cstdint>

#include "PresetTestSupport.h"
#include "core/MissingInstallation.h"
#include "core/PresetFileNames.h"
#include "core/PresetFolders.h"

namespace {

namespace fs = std::filesystem;

class StartUp : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }
  fs::path defaultFile(int k) const { return plugin.defaultSettings() / gPresetFileName[k]; }
  fs::path userFile(int k) const { return plugin.userSettings() / gPresetFileName[k]; }
  void prepareUserFolder() const { fs::create_directories(plugin.userSettings()); }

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
  writeFile(userFile(kPresetFileNeon), presetTextWithUsers(gPresetFileName[kPresetFileNeon], 3, std::string(69, '<')));
  writeFile(userFile(kPresetFileShadow), "<short>");
  ASSERT_EQ(plugin.start(), kNoErr);
  EXPECT_EQ(g->presetsEnabled, 1);
  for (int k : {kPresetFileBorder, kPresetFileNeon, kPresetFileShadow, kPresetFileTrail})
    EXPECT_EQ(readFile(userFile(k)), readFile(defaultFile(k))) << k;
}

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
