/*
 * Tests the names listPresetNames gives for a user's preset file. The fixture's list() copies the
 * returned array into strings and frees it. The first two blocks, Default Setting and Last
 * Setting, are not listed, and names from a file with the older banner are converted from
 * Shift-JIS to UTF-8.
 */
#include <gtest/gtest.h>

#include "PresetTestSupport.h"
#include "core/PresetNames.h"
#include "framework/Suites.h"

namespace {

const std::string kGalaxyPresetFile = "KALDORIX4_PST_Galaxy.txt";

class Names : public PresetStoreTest {
 protected:
  std::vector<std::string> list() {
    _PresetName_* names = nullptr;
    // Starts at a wrong value so that the call has to set it, to 0 as well: a count left at 99
    // would send the loop past the array.
    unsigned int count = 99;
    EXPECT_EQ(listPresetNames(userPath(kGalaxyPresetFile), &names, count), kNoErr);
    std::vector<std::string> out;
    for (unsigned int k = 0; k < count; ++k) out.push_back(names[k].name);
    // The caller owns the array and returns it through the block suite.
    if (names) { EXPECT_EQ(sAIBlockAlloc->DisposeBlock(names), kNoErr); }
    return out;
  }
};

TEST_F(Names, AnOlderFilesNamesComeAsUtf8) {
  writeFile(
      userFile(kGalaxyPresetFile),
      presetText(kGalaxyPresetFile, {block("Default Setting"), block("Last Setting"), block("\x93\xfa\x96\x7b"), block("plain")},
                 kOlderPresetFileBanner));
  EXPECT_EQ(list(), (std::vector<std::string>{"\xe6\x97\xa5\xe6\x9c\xac", "plain"}));
}

TEST_F(Names, ACurrentFilesNamesComeAsTheyStand) {
  writeFile(userFile(kGalaxyPresetFile),
            presetText(kGalaxyPresetFile, {block("Default Setting"), block("Last Setting"), block("caf\xc3\xa9"), block("")}));
  EXPECT_EQ(list(), (std::vector<std::string>{"caf\xc3\xa9", ""}));
}

TEST_F(Names, NoUserPresetsGiveNoNames) {
  writeFile(userFile(kGalaxyPresetFile), presetTextWithUsers(kGalaxyPresetFile, 0));
  EXPECT_TRUE(list().empty());
}

TEST_F(Names, ShiftJisNamesGrowWithinTheirLimit) {
  // 255 half-width katakana: one byte each in Shift-JIS, three in UTF-8.
  writeFile(userFile(kGalaxyPresetFile),
            presetText(kGalaxyPresetFile, {block("Default Setting"), block("Last Setting"), block(std::string(255, '\xb1'))},
                       kOlderPresetFileBanner));
  const auto names = list();
  ASSERT_EQ(names.size(), 1u);
  // In full, 255 characters of three bytes would take 765 bytes; the name must come out exactly at
  // the limit.
  EXPECT_EQ(names[0].size(), kConvertedPresetNameLength);
  EXPECT_EQ(names[0].substr(0, 3), "\xef\xbd\xb1");
}

}  // namespace
