/*
 * Tests the copying of user presets between the user's own preset file and a file of the same name
 * in another folder. A folder choice queued on the plug-in's host answers the prompt,
 * selectImportExportFile turns that folder into a file path, and exportPresetData appends the
 * listed presets to the file. An import takes two calls: preProcess_importPresetData checks the
 * source and fills an ImportFileSpecs, which importPresetData then works from. Results are
 * compared as whole file contents, and several tests count on the own file starting out with three
 * user presets, P0 to P2.
 */
#include <gtest/gtest.h>

#include "PresetTestSupport.h"
#include "core/PresetErrors.h"
#include "core/PresetImportExport.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ImportExport, AskingForAnImportFolderGivesTheFileInIt) {
  plugin.host.user().queueFolder(elsewhere.string() + "/");
  // Read before the call, which replaces lastPresetFolder with the chosen folder; read afterwards,
  // it could not show where the prompt started.
  const std::string start = g->lastPresetFolder.GetFullPath();
  ai::FilePath path;
  // No file has been written to the chosen folder, and the import choice still succeeds. An export
  // choice is stricter: its "missing" case below fails with kPresetOpenErr.
  ASSERT_EQ(selectImportExportFile(nullptr, path, kImportedPresetFile.c_str(), true), kNoErr);
  EXPECT_EQ(path.path(), elsewhere / kImportedPresetFile);
  ASSERT_EQ(plugin.host.user().folderPrompts().size(), 1u);
  EXPECT_EQ(plugin.host.user().folderPrompts()[0].title, "Select the folder including the files.");
  EXPECT_EQ(plugin.host.user().folderPrompts()[0].startFolder, start);
  // The queued folder ended in a slash. Since fs::path treats "x/" and "x" as different, this also
  // checks that the folder is remembered without it.
  EXPECT_EQ(g->lastPresetFolder.path(), elsewhere);
  EXPECT_TRUE(alerts().empty());
}

TEST_F(ImportExport, ACancelledChoiceIsNotReported) {
  plugin.host.user().queueFolderCancel();
  ai::FilePath path;
  // Passing false asks for an export target, which changes the title of the prompt. Cancelling has
  // an error code of its own, so a caller can tell it from a failure.
  EXPECT_EQ(selectImportExportFile(nullptr, path, kImportedPresetFile.c_str(), false), kFolderChoiceCancelledErr);
  EXPECT_EQ(plugin.host.user().folderPrompts()[0].title,
            "Select the folder 'KALDORIX5 User Settings' including the files.");
  EXPECT_TRUE(alerts().empty());
}

// One state of the file in the chosen folder, with the result and alert text an export choice must
// give for it; a null alert means that none may appear.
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

// The older banner is refused for an export target, although the same banner is accepted on an
// import source in the next test.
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
  // The older banner is reported as version 4. The text of such a file is Shift-JIS and gets
  // converted on import, as the test with the long kana preset shows.
  EXPECT_EQ(specs.srcVersion, 4);
  EXPECT_EQ(specs.importMax, 1021);
}

TEST_F(ImportExport, RefusesImportsFromTheOwnFileOrAnotherFeature) {
  ImportFileSpecs specs{};
  EXPECT_EQ(preProcess_importPresetData(specs, userPath(kImportedPresetFile), kImportedPresetFile.c_str(), 5), kSamePresetFileErr);
  // The own file reached through another spelling of its path.
  const fs::path roundabout = plugin.userSettings() / ".." / "KALDORIX5 User Settings" / kImportedPresetFile;
  // Comparing the path texts would miss this one: the path steps up with ".." and enters the
  // settings folder again, so the strings differ while the file is the same.
  EXPECT_EQ(preProcess_importPresetData(specs, ai::FilePath(roundabout), kImportedPresetFile.c_str(), 5), kSamePresetFileErr);

  // The file keeps the expected name and only the feature named in its text differs, so the check
  // has to look inside the file.
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers("KALDORIX4_PST_Neon.txt", 2));
  EXPECT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), 5), kBadImportFileErr);
  writeFile(elsewhere / kImportedPresetFile, "plain text, no preset file");
  EXPECT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), 5), kBadImportFileErr);
  // The same specs went through all four refusals. A version of 0 shows that no refused source
  // leaves its version behind.
  EXPECT_EQ(specs.srcVersion, 0);
}

TEST_F(ImportExport, ExportsUserPresetsToAnotherFileInTheOrderListed) {
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers(kImportedPresetFile, 0));
  const ai::FilePath target(elsewhere / kImportedPresetFile);
  const short listed[] = {2, 0};
  ASSERT_EQ(exportPresetData(nullptr, target, kImportedPresetFile.c_str(), listed, 2), kNoErr);
  const std::string exported =
      presetTextWithUsers(kImportedPresetFile, 0) + block("P2", "A\t2\r") + block("P0", "A\t0\r");
  EXPECT_EQ(readFile(elsewhere / kImportedPresetFile), exported);
  // An index past the last preset is skipped, the others exported.
  const short pastTheEnd[] = {7, 1, 8};
  EXPECT_EQ(exportPresetData(nullptr, target, kImportedPresetFile.c_str(), pastTheEnd, 3), kNoErr);
  // The target is not laid anew between the two exports, so it now ends with P2, P0 and P1. Of the
  // indices 7, 1 and 8, only 1 exists among the three own presets.
  EXPECT_EQ(readFile(elsewhere / kImportedPresetFile), exported + block("P1", "A\t1\r"));
}

// A preset the copies must carry whole: bytes the text reader would stop at,
// and sizes past the buffer that carries one block.
struct CarriedPreset {
  const char* name;
  std::string bytes;
};

// Gives a block of exactly size bytes that ends in a line end. For 100, the 6-byte marker line and
// two 54-byte lines make 114 bytes, which are cut to 99 before the final "\r" is added. The size
// must be at least 6, or the marker line itself is cut.
std::string presetOfSize(size_t size) {
  std::string text = "$\tBig\r";
  for (int line = 0; text.size() < size; ++line)
    text += "L" + std::to_string(line) + "\t" + std::string(50, 'v') + "\r";
  return text.substr(0, size - 1) + "\r";
}

// Each literal whole, its NUL included.
using namespace std::string_literals;
// Without the s suffix a literal would convert through a plain char pointer and end at its NUL,
// leaving "$\tNa" of the second preset. The letter after each \0 is no octal digit, so the escape
// stays a single byte.
const CarriedPreset kCarriedPresets[] = {
    {"nul_in_a_value", "$\tHolds a NUL\rA\t1\rB\tx\0y\rC\t3\r"s},
    {"nul_in_the_name", "$\tNa\0me\rA\t1\rB\t2\r"s},
    {"of_32_KB", presetOfSize(32 * 1024)},
    {"of_64_KB", presetOfSize(64 * 1024)},
    {"of_1_MB", presetOfSize(1024 * 1024)},
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the object.
void PrintTo(const CarriedPreset& preset, std::ostream* out) { *out << preset.name; }

enum class Copy { exported, imported };

// With the own file's three presets, or a file that holds none yet.
class CopiedPresets : public ImportExport,
                      public ::testing::WithParamInterface<std::tuple<CarriedPreset, Copy, int>> {};

TEST_P(CopiedPresets, KeepEveryByte) {
  const auto& [preset, copy, usersBefore] = GetParam();
  const fs::path own = userFile(kImportedPresetFile), other = elsewhere / kImportedPresetFile;
  const fs::path source = copy == Copy::exported ? own : other, target = copy == Copy::exported ? other : own;
  const std::string sourceText = presetTextWithUsers(kImportedPresetFile, 2) + preset.bytes;
  const std::string targetText = presetTextWithUsers(kImportedPresetFile, usersBefore);
  writeFile(source, sourceText);
  writeFile(target, targetText);
  // The source holds P0, P1 and then the carried preset as index 2. Listing P1 after it shows that
  // a copy ending too early or too late in the carried block does not disturb the next one.
  const short listed[] = {2, 1};
  if (copy == Copy::exported) {
    ASSERT_EQ(exportPresetData(nullptr, ai::FilePath(target), kImportedPresetFile.c_str(), listed, 2), kNoErr);
  } else {
    ImportFileSpecs specs{};
    ASSERT_EQ(preProcess_importPresetData(specs, ai::FilePath(source), kImportedPresetFile.c_str(), 10), kNoErr);
    ASSERT_EQ(importPresetData(specs, listed, 2), kNoErr);
  }
  const std::string copied = readFile(target);
  EXPECT_EQ(copied.size(), targetText.size() + preset.bytes.size() + block("P1", "A\t1\r").size());
  // Compared as a bool because EXPECT_EQ would print both strings on a failure, here up to 1 MB
  // each; the size check before it still gives the figures.
  EXPECT_TRUE(copied == targetText + preset.bytes + block("P1", "A\t1\r"));
  EXPECT_TRUE(readFile(source) == sourceText);
  EXPECT_TRUE(alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Presets, CopiedPresets,
                         ::testing::Combine(::testing::ValuesIn(kCarriedPresets),
                                            ::testing::Values(Copy::exported, Copy::imported), ::testing::Values(3, 0)),
                         [](const auto& info) {
                           // Test names must be unique and made of letters, digits and
                           // underscores, so all three parameters go in, as in
                           // "nul_in_the_name_exported_to_a_new_file".
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Copy::exported ? "_exported" : "_imported") +
                                  (std::get<2>(info.param) ? "_to_a_file_with_presets" : "_to_a_new_file");
                         });

// A write that falls short takes the file back to its length before: the
// presets appended before it stay, the one it stops in is not there at all.
TEST_F(ImportExport, AFailedAppendTakesTheFileBackKeepingThePresetsBefore) {
  const std::string ownText = presetTextWithUsers(kImportedPresetFile, 2) + presetOfSize(64 * 1024);
  const std::string otherText = presetTextWithUsers(kImportedPresetFile, 1);
  writeFile(userFile(kImportedPresetFile), ownText);
  const short listed[] = {0, 2};
  const std::string first = block("P0", "A\t0\r");
  // P0's block is 9 bytes long. A limit of 3 stops inside it and nothing is kept; limits of 39 and
  // 40009 stop 30 and 40000 bytes into the 65536-byte preset, so P0 stays.
  for (const auto& [written, kept] : {std::pair<size_t, std::string>{3, ""}, {first.size() + 30, first},
                                      {first.size() + 40000, first}}) {
    writeFile(elsewhere / kImportedPresetFile, otherText);
    FailingWrites failing(written);
    EXPECT_EQ(exportPresetData(nullptr, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(),
                               listed, 2),
              kPresetFileErr)
        << written;
    EXPECT_TRUE(readFile(elsewhere / kImportedPresetFile) == otherText + kept) << written;
  }
  EXPECT_TRUE(readFile(userFile(kImportedPresetFile)) == ownText);
  // The target is the only entry in the folder, so the failed exports left no helper file beside
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

// A Shift-JIS file's preset is converted whole, however long.
TEST_F(ImportExport, ImportsAnOlderFilesLongPresetConvertedWhole) {
  std::string lines, converted;
  // Each line grows from 7 bytes to 9, so 5715 lines turn 40005 bytes into 51435. Room measured by
  // the source length would be too small for the result.
  while (lines.size() < 40000) {
    lines += "N\t\x82\xa0\x82\xa2\r";  // two kana
    converted += "N\t\xe3\x81\x82\xe3\x81\x84\r";
  }
  writeFile(elsewhere / kImportedPresetFile,
            presetText(kImportedPresetFile, {block("Default Setting"), block("Last Setting"), block("Kana", lines)},
                       kOlderPresetFileBanner));
  ImportFileSpecs specs{};
  ASSERT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile),
                                        kImportedPresetFile.c_str(), 10),
            kNoErr);
  // Index 0 is the Kana block, the third in the file, because Default Setting and Last Setting are
  // not counted as user presets. Index 5 does not exist and ends the import without an error.
  const short listed[] = {0, 5};
  ASSERT_EQ(importPresetData(specs, listed, 2), kNoErr);
  EXPECT_TRUE(readFile(userFile(kImportedPresetFile)) ==
              presetTextWithUsers(kImportedPresetFile, 3) + block("Kana", converted));
}

// The import ends at the first index past the source's last preset, even
// where a present one follows it in the list: that one is not imported.
TEST_F(ImportExport, AnImportEndsAtAMissingIndexBeforeAPresentOne) {
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers(kImportedPresetFile, 2));
  ImportFileSpecs specs{};
  ASSERT_EQ(preProcess_importPresetData(specs, ai::FilePath(elsewhere / kImportedPresetFile),
                                        kImportedPresetFile.c_str(), 10),
            kNoErr);
  const short listed[] = {1, 5, 0};
  // Ending early still returns kNoErr, so the result does not tell a caller how many presets came
  // over. An export differs: it skips a missing index and goes on.
  ASSERT_EQ(importPresetData(specs, listed, 3), kNoErr);
  EXPECT_EQ(readFile(userFile(kImportedPresetFile)),
            presetTextWithUsers(kImportedPresetFile, 3) + block("P1", "A\t1\r"));
  EXPECT_TRUE(alerts().empty());
}

TEST_F(ImportExport, RefusesExportsToTheOwnFileOrAnotherFeature) {
  const short first[] = {0};
  EXPECT_EQ(exportPresetData(nullptr, userPath(kImportedPresetFile), kImportedPresetFile.c_str(), first, 1),
            kSamePresetFileErr);
  writeFile(elsewhere / kImportedPresetFile, presetTextWithUsers("KALDORIX4_PST_Neon.txt", 0));
  EXPECT_EQ(
      exportPresetData(nullptr, ai::FilePath(elsewhere / kImportedPresetFile), kImportedPresetFile.c_str(), first, 1),
      kBadExportFileErr);
  // Both refusals must come before anything is written: neither the other feature's file nor the
  // own file has changed.
  EXPECT_EQ(readFile(elsewhere / kImportedPresetFile), presetTextWithUsers("KALDORIX4_PST_Neon.txt", 0));
  EXPECT_EQ(readFile(userFile(kImportedPresetFile)), presetTextWithUsers(kImportedPresetFile, 3));
}

}  // namespace
