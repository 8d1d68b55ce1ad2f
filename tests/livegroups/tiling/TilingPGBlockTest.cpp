// The Tiling record's block text: the order of its 37 lines, the rules for
// the tags older texts lack, the seed-only read, and the ranges every value
// read is held to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/PresetTestSupport.h"
#include "livegroups/tiling/TilingPGBlock.h"

namespace {

// Each test starts from the default record with three fields changed. read() parses a text into
// that record and line() writes it out again, so tests compare the written form of what was read.
class TilingBlock : public PresetStoreTest {
 protected:
  TilingBlock() {
    record.seed = 77;
    record.hrzMove = AIReal(0.25);
    record.vrtMove = AIReal(0.5);
  }
  // The writer fills a buffer of kBlockDataSize characters, and the returned string ends at its
  // first zero.
  std::string lines() {
    std::vector<char> text(kBlockDataSize);
    setPresetBlockData_TilingPG(text.data(), &record, 0);
    return text.data();
  }
  // The reader takes a writable pointer, hence the local copy. The record is not reset first, so a
  // second read builds on the one before.
  void read(const std::string& body, unsigned char seedOnly = 0) {
    std::string text = "$\t\r" + body;
    getPresetBlockData_TilingPG(text.data(), &record, kPresetLiveObject, seedOnly);
  }
  // The return before the tag and the tab after it keep F from matching F2. For an absent tag find
  // gives npos, which plus one wraps to 0, so the text's first line comes back and the comparison
  // fails.
  std::string line(const std::string& tag) {
    const std::string written = lines();
    const size_t at = written.find("\r" + tag + "\t") + 1;
    return written.substr(at, written.find('\r', at) - at);
  }
  TilingPGParams record = kTilingPGDefaults;
};

TEST_F(TilingBlock, WritesThirtySevenLinesInTagOrder) {
  std::string tags;
  const std::string written = lines();
  // Starts after the first return, which skips the header line, and ends when the last return
  // leaves at equal to the size.
  for (size_t at = written.find('\r') + 1; at < written.size(); at = written.find('\r', at) + 1)
    tags += written.substr(at, written.find('\t', at) - at) + " ";
  EXPECT_EQ(tags, "A B C D E F F2 G H I J K L M N O P Q R S T U V W X Y a b c d e f g h i j k ");
  EXPECT_EQ(line("f"), "f\t77");
}

TEST_F(TilingBlock, SeedOnlyReadsTheSeedAndAMissingSeedIsMinusOne) {
  read("f\t12\rA\t3\r", 1);
  EXPECT_EQ(record.seed, 12);
  // Still the default: with the seed-only flag the A line is passed over.
  EXPECT_EQ(record.hrzCopy, 8);
  read("A\t3\r", 1);
  EXPECT_EQ(record.seed, -1);
}

struct MissingCase {
  const char* name;
  std::string text;  // read over the sample record
  std::vector<std::string> expected;
};

class TilingMissingTags : public TilingBlock, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(TilingMissingTags, FollowTheRulesOfOlderTexts) {
  // Every switch and amount on, so that a missing tag shows.
  read("A\t5\rB\t6\rC\t0\rD\t0.25\rE\t0.5\rF\t1\rF2\t0\rG\t0.5\rH\t0\rI\t1\rJ\t0\rK\t0\rL\t1\rM\t0.2\rN\t1\rO\t1\r"
       "P\t1\rQ\t0.1\rR\t1\rS\t0.1\rT\t1\rU\t0.1\rV\t1\rW\t0.1\rX\t1\rY\t0.1\ra\t1\rb\t1\rc\t0.7\rd\t0.9\re\t1\r"
       "f\t5\rg\t1\rh\t0\ri\t1\rj\t0\rk\t1\r");
  // The sample values differ from the fallbacks expected below, so a reset field cannot be
  // mistaken for a kept one.
  read(GetParam().text);
  for (const std::string& expected : GetParam().expected) {
    const std::string tag = expected.substr(0, expected.find('\t'));
    EXPECT_EQ(line(tag), expected);
  }
}

// Without L a relative gap loses 1: 0.25 becomes -0.75 and 0.5 becomes -0.5, while absolute gaps
// of 12 and 4 stay.
const MissingCase kMissingCases[] = {
    {"KeptFields", "f\t5\r", {"A\t5", "B\t6", "C\t0", "G\t0.500000", "I\t1.000000", "K\t0"}},
    {"NoSeed", "A\t5\r", {"f\t-1"}},
    {"NoF2CopiesF", "F\t1\r", {"F2\t1"}},
    {"NoLRelativeTakesAHundredPercentOff", "C\t0\r", {"L\t0", "D\t-0.750000", "E\t-0.500000"}},
    {"NoLAbsoluteKeepsTheGaps", "C\t1\rD\t12\rE\t4\r", {"L\t0", "D\t12.000000", "E\t4.000000"}},
    {"NoMNO", "L\t1\r", {"M\t0.500000", "N\t0", "O\t0"}},
    {"NoRandoms", "L\t1\r", {"P\t0", "Q\t0.000000", "T\t0", "U\t0.000000", "X\t0", "Y\t0.000000"}},
    {"NoScaling", "L\t1\r", {"a\t0", "b\t0", "c\t0.500000", "d\t1.500000", "e\t0", "g\t0"}},
    {"NoRampSwitchesFollowTheirValues", "L\t1\r", {"h\t1", "i\t0", "j\t1", "k\t0"}},
};

INSTANTIATE_TEST_SUITE_P(Tiling, TilingMissingTags, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
  const char* name;
  std::string text;
  std::string expected;
};

class TilingBlockRanges : public TilingBlock, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(TilingBlockRanges, ValuesReadAreHeldToThePanelsRanges) {
  read(GetParam().text + "L\t0\r");
  const std::string tag = GetParam().expected.substr(0, GetParam().expected.find('\t'));
  EXPECT_EQ(line(tag), GetParam().expected);
}

// Amounts go to the nearest limit, 5000 rows to 1000, while stacking values outside the choices
// become 1, even -2. The gap limit depends on C: 10 when relative, 1000 when absolute. A minimum
// above the maximum drops to the maximum.
const ClampCase kClampCases[] = {
    {"NoColumns", "A\t0\r", "A\t1"},
    {"TooManyRows", "B\t5000\r", "B\t1000"},
    {"StyleTwoIsAbsolute", "C\t2\r", "C\t1"},
    {"RelativeGap", "C\t0\rD\t50\r", "D\t10.000000"},
    {"AbsoluteGap", "C\t1\rE\t-5000\r", "E\t-1000.000000"},
    {"OffsetDirection", "N\t7\r", "N\t1"},
    {"Stacking", "F\t-2\r", "F\t1"},
    {"VerticalStacking", "F2\t9\r", "F2\t1"},
    {"MinimumAboveMaximum", "c\t2\rd\t1.5\r", "c\t1.500000"},
    {"Maximum", "d\t20\r", "d\t10.000000"},
    {"RandomAmount", "Q\t3\r", "Q\t1.000000"},
    {"RandomAngle", "U\t5\r", "U\t3.141593"},
};

INSTANTIATE_TEST_SUITE_P(Tiling, TilingBlockRanges, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
