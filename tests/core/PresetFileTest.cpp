/*
 * Checks how a preset file is recognised, split into blocks, read, appended to and listed. Each
 * test lays exact bytes in the user folder, calls a function on that path and compares the
 * returned code and what came out: a buffer, a count, the file's new bytes or the encoding
 * remembered in g. The expected layout is a header line of banner, tab and inner file name, then
 * blocks opened by a "$", a tab and a name, with the Default Setting first, the Last Setting
 * second and the user presets after them.
 */
#include <gtest/gtest.h>

#include "AICharacterEncoding.h"
#include "PresetTestSupport.h"
#include "core/PresetErrors.h"
#include "core/PresetFile.h"
#include "core/PresetRewrite.h"

namespace {

const std::string kBorderPresetFile = "KALDORIX4_PST_Border.txt";
const std::string kBom = "\xEF\xBB\xBF";

struct BannerCase {
  // Becomes the suffix of the test's name, so GoogleTest needs it unique within the suite and made
  // of letters, digits and underscores.
  const char* name;
  std::string bytes;
  AIErr result;
  int32_t encoding;  // 0: left as it was
};

class ChecksBanners : public PresetStoreTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(ChecksBanners, AndRemembersTheEncoding) {
  const BannerCase& c = GetParam();
  writeFile(userFile("probe.txt"), c.bytes);
  // Zeroed first, so that a check which refuses the file without choosing an encoding can be told
  // from one that chose it.
  g->presetFileEncoding = 0;
  EXPECT_EQ(checkPresetFile(userPath("probe.txt")), c.result);
  EXPECT_EQ(g->presetFileEncoding, c.encoding);
}

// A refusal does not by itself leave the encoding alone: 69 bytes of "<" fail the check yet set
// the Japanese encoding, while 68 bytes of the right banner are too few to judge and leave it 0. A
// byte-order mark does not count towards the banner's length.
INSTANTIATE_TEST_SUITE_P(
    Banners, ChecksBanners,
    ::testing::Values(BannerCase{"current", presetTextWithUsers(kBorderPresetFile, 0), kNoErr, kAIUTF8CharacterEncoding},
                      BannerCase{"current_after_byte_order_mark", kBom + presetTextWithUsers(kBorderPresetFile, 0), kNoErr,
                                 kAIUTF8CharacterEncoding},
                      BannerCase{"older", presetTextWithUsers(kBorderPresetFile, 0, kOlderPresetFileBanner), kNoErr,
                                 kAIJapaneseCharacterEncoding},
                      BannerCase{"banner_alone", kPresetFileBanner, kNoErr, kAIUTF8CharacterEncoding},
                      BannerCase{"strange", presetTextWithUsers(kBorderPresetFile, 0, std::string(69, '<')), kPresetFileErr,
                                 kAIJapaneseCharacterEncoding},
                      BannerCase{"shorter_than_a_banner", std::string(kPresetFileBanner).substr(0, 68), kPresetFileErr,
                                 0},
                      BannerCase{"byte_order_mark_alone", kBom, kPresetFileErr, 0},
                      BannerCase{"two_bytes", "<K", kPresetFileErr, 0}, BannerCase{"empty", "", kPresetFileErr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout a file must have for its blocks to be taken for what they are.
struct LayoutCase {
  const char* name;
  std::string bytes;
  AIErr result;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ChecksLayouts : public PresetStoreTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ChecksLayouts, OfTheHeaderAndTheFirstTwoBlocks) {
  writeFile(userFile("probe.txt"), GetParam().bytes);
  EXPECT_EQ(checkPresetFileBlocks(userPath("probe.txt")), GetParam().result);
}

// Changes only the first place where from occurs. It must occur: otherwise find returns npos and
// replace throws std::out_of_range.
std::string withUsersReplacing(const std::string& from, const std::string& to) {
  std::string text = presetTextWithUsers(kBorderPresetFile, 2);
  return text.replace(text.find(from), from.size(), to);
}

// A header line with nothing after it passes, but once bytes follow it they must open with the
// Default Setting and then the Last Setting. Names are compared up to the line end, so "Last
// Setting A" fails, while LF and CR LF are taken as line ends as well as CR.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ChecksLayouts,
    ::testing::Values(
        LayoutCase{"whole", presetTextWithUsers(kBorderPresetFile, 2), kNoErr},
        LayoutCase{"default_and_last_alone", presetTextWithUsers(kBorderPresetFile, 0), kNoErr},
        LayoutCase{"older_after_byte_order_mark",
                   kBom + presetTextWithUsers(kBorderPresetFile, 1, kOlderPresetFileBanner), kNoErr},
        LayoutCase{"header_line_alone", presetText(kBorderPresetFile, {}), kNoErr},
        LayoutCase{"line_ends_lf", withUsersReplacing("\rA\t-2", "\nA\t-2"), kNoErr},
        LayoutCase{"line_ends_cr_lf", withUsersReplacing(".txt\r", ".txt\r\n"), kNoErr},
        LayoutCase{"default_marker_damaged", withUsersReplacing("$\tDefault", "%\tDefault"), kPresetFileErr},
        LayoutCase{"last_marker_damaged", withUsersReplacing("$\tLast", "$\x01Last"), kPresetFileErr},
        LayoutCase{"default_name_damaged", withUsersReplacing("Default", "Dafault"), kPresetFileErr},
        LayoutCase{"last_name_run_on", withUsersReplacing("Last Setting\r", "Last Setting A\r"), kPresetFileErr},
        LayoutCase{"last_missing", presetText(kBorderPresetFile, {block("Default Setting")}), kPresetFileErr},
        LayoutCase{"user_first", presetText(kBorderPresetFile, {block("P0"), block("Default Setting")}),
                   kPresetFileErr},
        LayoutCase{"bytes_after_a_header_alone", presetText(kBorderPresetFile, {}) + "A\t1\r", kPresetFileErr},
        LayoutCase{"header_without_its_line_end", kPresetFileBanner + std::string("\t") + kBorderPresetFile,
                   kPresetFileErr},
        LayoutCase{"banner_damaged", presetTextWithUsers(kBorderPresetFile, 0, std::string(69, '<')), kPresetFileErr},
        LayoutCase{"empty", "", kPresetFileErr}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file has its own code, kPresetOpenErr, whereas one that is there but empty gives
// kPresetFileErr.
TEST_F(PresetStoreTest, AMissingFileCannotBeOpened) {
  EXPECT_EQ(checkPresetFile(userPath("none.txt")), kPresetOpenErr);
  char text[kPresetBlockBufferSize];
  EXPECT_EQ(readBlockData(userPath("none.txt"), text, -1), kPresetOpenErr);
}

TEST_F(PresetStoreTest, ReadsBlocksByIndexWithoutTheNextMarker) {
  writeFile(userFile(kBorderPresetFile), kBom + presetTextWithUsers(kBorderPresetFile, 2));
  char text[kPresetBlockBufferSize];
  ASSERT_EQ(readBlockData(userPath(kBorderPresetFile), text, kPresetDefaultSetting), kNoErr);
  EXPECT_STREQ(text, "$\tDefault Setting\rA\t-2\r");
  ASSERT_EQ(readBlockData(userPath(kBorderPresetFile), text, kPresetLastSetting), kNoErr);
  EXPECT_STREQ(text, "$\tLast Setting\rA\t-1\r");
  // User presets are counted from 0, so index 1 is P1, the second of the two.
  ASSERT_EQ(readBlockData(userPath(kBorderPresetFile), text, 1), kNoErr);
  EXPECT_STREQ(text, "$\tP1\rA\t1\r");
  // With two user presets the indexes end at 1. Index 2, the live object and a stray negative
  // number all answer as a block past the end.
  EXPECT_EQ(readBlockData(userPath(kBorderPresetFile), text, 2), kPresetEndOfFileErr);
  EXPECT_EQ(readBlockData(userPath(kBorderPresetFile), text, kPresetLiveObject), kPresetEndOfFileErr);
  EXPECT_EQ(readBlockData(userPath(kBorderPresetFile), text, -100), kPresetEndOfFileErr);
}

TEST_F(PresetStoreTest, AFileWithTheHeaderLineAloneHasNoBlock) {
  writeFile(userFile(kBorderPresetFile), presetText(kBorderPresetFile, {}));
  char text[kPresetBlockBufferSize];
  EXPECT_EQ(readBlockData(userPath(kBorderPresetFile), text, kPresetDefaultSetting), kPresetEndOfFileErr);
  // The buffer was never initialised here, so the failed read itself must have left an empty
  // string in it.
  EXPECT_STREQ(text, "");
}

TEST_F(PresetStoreTest, ABlockTooLongForTheBufferIsCutAfterItsLastWholeLine) {
  std::string lines;
  // Each line is 94 to 96 bytes: "L", one to three digits, a tab, 90 letters and the CR. A cut at
  // a line end therefore drops at most 95 bytes that would have fitted, which with the closing NUL
  // stays inside the margin of 100 tested below.
  for (int k = 0; lines.size() < 40000; ++k) lines += "L" + std::to_string(k) + "\t" + std::string(90, 'v') + "\r";
  writeFile(userFile(kBorderPresetFile), presetText(kBorderPresetFile, {block("Default Setting"), block("Last Setting", lines)}));
  char text[kPresetBlockBufferSize];
  ASSERT_EQ(readBlockData(userPath(kBorderPresetFile), text, kPresetLastSetting), kNoErr);
  const std::string read = text;
  EXPECT_LT(read.size(), kPresetBlockBufferSize);
  EXPECT_GT(read.size(), kPresetBlockBufferSize - 100);
  EXPECT_EQ(read.back(), '\r');
  EXPECT_EQ(("$\tLast Setting\r" + lines).compare(0, read.size(), read), 0);
  // The same block that readBlockData cuts short is refused here, so a caller that needs all of it
  // cannot mistake a part for the whole.
  EXPECT_EQ(readWholeBlockData(userPath(kBorderPresetFile), text, kPresetLastSetting), kPresetFileErr);
}

TEST_F(PresetStoreTest, AppendsABlock) {
  writeFile(userFile(kBorderPresetFile), presetTextWithUsers(kBorderPresetFile, 1, kOlderPresetFileBanner));
  ASSERT_EQ(appendBlockData(userPath(kBorderPresetFile), "$\tNew\rA\t5\r"), kNoErr);
  EXPECT_EQ(readFile(userFile(kBorderPresetFile)), presetTextWithUsers(kBorderPresetFile, 1, kOlderPresetFileBanner) + "$\tNew\rA\t5\r");
  // Appending does not create a missing file.
  EXPECT_EQ(appendBlockData(userPath("none.txt"), "$\tNew\r"), kPresetOpenErr);
}

TEST_F(PresetStoreTest, AnAppendThatFallsShortIsTakenBack) {
  const std::string before = presetTextWithUsers(kBorderPresetFile, 1);
  writeFile(userFile(kBorderPresetFile), before);
  // Made after the file is laid, so only the append is hit. The block is 10 bytes long; stopping
  // after 4 would leave "$", a tab and "Ne" at the file's end, the start of a marker with no line
  // end.
  FailingWrites failing(4);
  EXPECT_EQ(appendBlockData(userPath(kBorderPresetFile), "$\tNew\rA\t5\r"), kPresetFileErr);
  EXPECT_EQ(readFile(userFile(kBorderPresetFile)), before);
}

TEST_F(PresetStoreTest, ListsUserPresetNames) {
  writeFile(userFile(kBorderPresetFile), presetText(kBorderPresetFile, {block("Default Setting"), block("Last Setting"), block("First"),
                                                "$\tWith\ttab\r", "$\t\r", block("Last one")}));
  char list[kPresetNameListSize];
  unsigned int count = 0;
  ASSERT_EQ(pickupPresetName(userPath(kBorderPresetFile), list, sizeof list, count), kNoErr);
  EXPECT_EQ(count, 4u);
  // Tabs separate the names in the list, so a tab inside a name is dropped: "With", tab, "tab"
  // becomes "Withtab". The nameless block keeps its place as an empty entry, hence the two tabs in
  // a row and the count of 4.
  EXPECT_STREQ(list, "First\tWithtab\t\tLast one");
  // A null list of size 0 asks for the count alone.
  ASSERT_EQ(pickupPresetName(userPath(kBorderPresetFile), nullptr, 0, count), kNoErr);
  EXPECT_EQ(count, 4u);
}

TEST_F(PresetStoreTest, ListsNoNamesWithoutUserPresets) {
  writeFile(userFile(kBorderPresetFile), presetTextWithUsers(kBorderPresetFile, 0));
  // The stale text and the count of 9 show that both outputs are overwritten even when there is
  // nothing to list.
  char list[kPresetNameListSize] = "stale";
  unsigned int count = 9;
  ASSERT_EQ(pickupPresetName(userPath(kBorderPresetFile), list, sizeof list, count), kNoErr);
  EXPECT_EQ(count, 0u);
  EXPECT_STREQ(list, "");
}

TEST_F(PresetStoreTest, ListsAtMost1024Names) {
  writeFile(userFile(kBorderPresetFile), presetTextWithUsers(kBorderPresetFile, 1030));
  std::vector<char> list(kPresetNameListSize);
  unsigned int count = 0;
  ASSERT_EQ(pickupPresetName(userPath(kBorderPresetFile), list.data(), list.size(), count), kNoErr);
  EXPECT_EQ(count, 1024u);
  const std::string names = list.data();
  // 1024 names, P0 to P1023, have 1023 tabs between them; the last six presets are left out, and
  // the count-only call stops at the same limit.
  EXPECT_EQ(std::count(names.begin(), names.end(), '\t'), 1023);
  EXPECT_TRUE(names.ends_with("\tP1023"));
  ASSERT_EQ(pickupPresetName(userPath(kBorderPresetFile), nullptr, 0, count), kNoErr);
  EXPECT_EQ(count, 1024u);
}

TEST_F(PresetStoreTest, ListedNamesAreCutTo255Bytes) {
  // The three-byte character takes bytes 255 to 257, so a cut at 255 would split it. It is dropped
  // whole and 254 bytes remain, while the plain 5000-byte name keeps its full 255.
  const std::string longName = std::string(254, 'n') + "\xe6\x97\xa5" + "more";
  writeFile(userFile(kBorderPresetFile), presetText(kBorderPresetFile, {block("Default Setting"), block("Last Setting"), block(longName),
                                                block(std::string(5000, 'm'))}));
  // The smallest list that holds the two names as cut.
  std::vector<char> list(254 + 1 + 255 + 1);
  unsigned int count = 0;
  ASSERT_EQ(pickupPresetName(userPath(kBorderPresetFile), list.data(), list.size(), count), kNoErr);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(std::string(list.data()), std::string(254, 'n') + "\t" + std::string(255, 'm'));
}

TEST_F(PresetStoreTest, ReadsTheInnerFileName) {
  char name[kPresetFileNameLength + 1];
  writeFile(userFile(kBorderPresetFile), kBom + presetTextWithUsers(kBorderPresetFile, 0));
  ASSERT_EQ(getInnerPresetFileName(userPath(kBorderPresetFile), name), kNoErr);
  EXPECT_EQ(std::string(name), kBorderPresetFile);

  // The inner name ends at the next tab as well as at the line end, and is cut to 255 bytes.
  writeFile(userFile("long.txt"), presetText(std::string(300, 'x') + "\tignored", {}));
  ASSERT_EQ(getInnerPresetFileName(userPath("long.txt"), name), kNoErr);
  EXPECT_EQ(std::string(name), std::string(255, 'x'));

  // A header line without a tab is no error; it gives an empty name.
  writeFile(userFile("notab.txt"), std::string(kPresetFileBanner) + "\r");
  ASSERT_EQ(getInnerPresetFileName(userPath("notab.txt"), name), kNoErr);
  EXPECT_STREQ(name, "");

  // Without a line end the header may be incomplete, so the call fails although a tab and some
  // name are there.
  writeFile(userFile("open.txt"), std::string(kPresetFileBanner) + "\tunended");
  EXPECT_EQ(getInnerPresetFileName(userPath("open.txt"), name), kPresetEndOfFileErr);
}

}  // namespace
