#include <gtest/gtest.h>

#include "PresetTestSupport.h"
#include "core/PresetErrors.h"
#include "core/PresetImportExport.h"

namespace {

namespace fs = std::filesystem;

const std::string kImportedPresetFile = "KALDORIX4_PST_Border.txt";

class ImportExport : public PresetStoreTest {
 protected:
  void SetUp() override {
    PresetStoreTest::SetUp();
    fs::create_directories(elsewhere);
    writeFile(userFile(kImportedPresetFile), presetTextWithUsers(kImportedPresetFile, 3));
  }
  std::vector<kxhost::ShownAlert> alerts() { return plugin.host.user().shown(); }

  fs::path elsewhere = plugin.home.path() / "Exchange";
};

TEST_F(ImportExport, AskingForAnImportFolderGivesTheFileInIt) {
  plugin.host.user().queueFolder(elsewhere.string() + "/");
  const std::string start = g->lastPresetFolder.GetFullPath();
  ai::FilePath path;
  ASSERT_EQ(selectImportExportFile(nullptr, path, kImportedPresetFile.c_str(), true), kNoErr);
  EXPECT_EQ(path.path(), elsewhere / kImportedPresetFile);
  ASSERT_EQ(plugin.host.user().folderPrompts().size(), 1u);
  EXPECT_EQ(plugin.host.user().folderPrompts()[0].title, "Select the folder including the files.");
  EXPECT_EQ(plugin.host.user().folderPrompts()[0].startFolder, start);
  EXPECT_EQ(g->lastPresetFolder.path(), elsewhere);
  EXPECT_TRUE(alerts().empty());
}

TEST_F(ImportExport, ACancelledChoiceIsNotReported) {
  plugin.host.user().queueFolderCancel();
  ai::FilePath path;
  EXPECT_EQ(selectImportExportFile(nullptr, path, kImportedPresetFile.c_str(), false), kFolderChoiceCancelledErr);
  EXPECT_EQ(plugin.host.user().folderPrompts()[0].title,
            "Select the folder 'KALDORIX5 User Settings' including the files.");
  EXPECT_TRUE(alerts().empty());
}

struct ExportTargetCase {
  const char* name;
  std::string contents;  // empty: no file
  AIErr result;
  const char* alert;
};

class ExportTargets : public ImportExport, public ::testing::WithParamInterface<ExportTargetCase> {};

TEST_P(ExportTargets, MustBeCurrentPresetFiles) {
  if (!GetParam().contents.empty()) writeFile(elsewhere / kImportedPresetFile, GetParam().contents);
  plugin.host.user().queueFolder(elsewhere.string());
  ai::FilePath path;
  EXPECT_EQ(selectImportExportFile(nullptr, path, kImportedPresetFile.c_str(), false), GetParam().result);
  if (GetParam().alert) {
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, GetParam().alert);
  } else {
    EXPECT_TRUE(alerts().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExportTargets,
    ::testing::Values(ExportTargetCase{"current", presetTextWithUsers(kImportedPresetFile, 0), kNoErr, nullptr},
                      ExportTargetCase{"older", presetTextWithUsers(kImportedPresetFile, 0, kOlderPresetFileBanner),
                                       kOlderExportTargetErr, "Unknown error.\n!tgt"},
                      ExportTargetCase{"missing", "", kPresetOpenErr, "Can't open file\n!oPn"},
                      ExportTargetCase{"strange", std::string(80, '?'), kPresetFileErr, "Unknown error.\n4294967295"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportExport, AcceptsAnImportFileOfTheSameFeature) {
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers(kImportedPresetFile, 2, kOlderPresetFileBanner));
  ImportFileSpecs specs{};
  ASSERT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), 1021), kNoErr);
  EXPECT_EQ(std::string(specs.src), (elsewhere / kImportedPresetFile).string());
  EXPECT_EQ(std::string(specs.dst), userFile(kImportedPresetFile).string());
  EXPECT_EQ(specs.srcVersion, 4);
  EXPECT_EQ(specs.importMax, 1021);
}

TEST_F(ImportExport, RefusesImportsFromTheOwnFileOrAnotherFeature) {
  ImportFileSpecs specs{};
  EXPECT_EQ(preProcess_importPresetData(specs, userPath(kImportedPresetFile), kImportedPresetFile.c_str(), 5), kSamePresetFileErr);
  // The own file reached through another spelling of its path.
  const fs::path roundabout = plugin.userSettings() / ".." / "KALDORIX5 User Settings" / kImportedPresetFile;
  EXPECT_EQ(preProcess_importPresetData(specs, ai::FilePath(roundabout), kImportedPresetFile.c_str(), 5), kSamePresetFileErr);

  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers("KALDORIX4_PST_Neon.txt", 2));
  EXPECT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), 5), kBadImportFileErr);
  writeFile(elsewhere / kImportedPresetFile, "plain text, no preset file");
  EXPECT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), 5), kBadImportFileErr);
  EXPECT_EQ(specs.srcVersion, 0);
}

TEST_F(ImportExport, ExportsOneUserPresetToAnotherFile) {
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers(kImportedPresetFile, 0));
  const ai::FilePath target(elsewhere / kImportedPresetFile);
  ASSERT_EQ(exportPresetData(nullptr, target, kImportedPresetFile.c_str(), 2), kNoErr);
  ASSERT_EQ(exportPresetData(nullptr, target, kImportedPresetFile.c_str(), 0), kNoErr);
  EXPECT_EQ(exportPresetData(nullptr, target, kImportedPresetFile.c_str(), 7), kPresetEndOfFileErr);
  EXPECT_EQ(readFile(elsewhere / kImportedPresetFile), presetTextWithUsers(kImportedPresetFile, 0) + block("P2", "A\t2\r") + block("P0", "A\t0\r"));
}

TEST_F(ImportExport, RefusesExportsToTheOwnFileOrAnotherFeature) {
  EXPECT_EQ(exportPresetData(nullptr, userPath(kImportedPresetFile), kImportedPresetFile.c_str(), 0), kSamePresetFileErr);
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers("KALDORIX4_PST_Neon.txt", 0));
  EXPECT_EQ(exportPresetData(nullptr, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), 0), kBadExportFileErr);
  EXPECT_EQ(readFile(elsewhere / kImportedPresetFile), presetTextWithUsers("KALDORIX4_PST_Neon.txt", 0));
  EXPECT_EQ(readFile(userFile(kImportedPresetFile)), presetTextWithUsers(kImportedPresetFile, 3));
}

}  // namespace
