// The Generation record's block text: its lines, a missing tag, and the
// ranges every value read is held to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/PresetTestSupport.h"
#include "livegroups/generation/GenerationPGBlock.h"

namespace {

// A real as the block text shows it in this build.
std::string real(double value) {
  // The value is narrowed to the build's real before it is printed, as the record does. With
  // 32-bit reals 20 times pi prints as 62.831852, while the double itself would print as
  // 62.831853.
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", static_cast<double>(static_cast<AIReal>(value)));
  return text;
}

// Holds one record and passes it through the block text in both directions. The text carries a
// header and then one tagged line for each field, ended by a return.
class GenerationBlock : public PresetStoreTest {
 protected:
  // Writes the whole record; the string ends at the first zero in the buffer.
  std::string lines() {
    std::vector<char> text(kBlockDataSize);
    setPresetBlockData_GenerationPG(text.data(), &record, 0);
    return text.data();
  }
  // Puts the header before the tagged lines and reads them into the record, which keeps what
  // earlier reads left there.
  void read(const std::string& body) {
    std::string text = "$\t\r" + body;
    getPresetBlockData_GenerationPG(text.data(), &record, kPresetLiveObject);
  }
  // The line of one tag as it is written back.
  std::string line(const std::string& tag) {
    const std::string written = lines();
    // Searching from the return before the tag keeps the match at a line's start; the 1 then steps
    // over that return. A missing tag makes npos + 1 wrap to 0, so the header comes back and the
    // comparison fails.
    const size_t at = written.find("\r" + tag + "\t") + 1;
    return written.substr(at, written.find('\r', at) - at);
  }
  GenerationPGParams record = kGenerationPGDefaults;
};

TEST_F(GenerationBlock, WritesSevenLinesInRecordOrderAndAMissingTagKeepsItsField) {
  EXPECT_EQ(lines(), "$\t\rA\t20\rB\t0\rC\t1.000000\rD\t0.900000\rE\t0.000000\rF\t0.261799\rG\t0\r");
  read("A\t7\rG\t1\r");
  EXPECT_EQ(record.copyNum, 7);
  EXPECT_EQ(record.paintOrder, 1);
  // Compared with 0.9 in the build's own real, since a 32-bit 0.9 does not equal the double.
  EXPECT_EQ(record.sizeRatio, AIReal(0.9));
}

// The text to read, then the tag whose line is looked at and the value it should show.
struct ClampCase {
  const char* name;
  std::string text;
  std::string tag;
  std::string expected;
};

class GenerationBlockRanges : public GenerationBlock, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(GenerationBlockRanges, ValuesReadAreHeldToThePanelsRanges) {
  read(GetParam().text);
  EXPECT_EQ(line(GetParam().tag), GetParam().tag + "\t" + GetParam().expected);
}

// A spacing is limited by the style read with it: 10 for relative, 1000 either way for absolute.
// Style and stacking take non-zero values as 1, so -3 becomes 1 and not 0. Angles end at pi for
// the heading and at ten full turns for the increase.
const ClampCase kClampCases[] = {
    {"OneCopy", "A\t1\r", "A", "2"},
    {"TooManyCopies", "A\t5000\r", "A", "1000"},
    {"StyleTwoIsAbsolute", "B\t2\r", "B", "1"},
    {"RelativeSpacing", "B\t0\rC\t50\r", "C", "10.000000"},
    {"AbsoluteSpacing", "B\t1\rC\t5000\r", "C", "1000.000000"},
    {"AbsoluteSpacingBelow", "B\t1\rC\t-5000\r", "C", "-1000.000000"},
    {"Ratio", "D\t50\r", "D", "10.000000"},
    {"Heading", "E\t-4\r", "E", real(-3.14159265358979323846)},
    {"Increase", "F\t100\r", "F", real(20 * 3.14159265358979323846)},
    {"StackingBelow", "G\t-3\r", "G", "1"},
};

INSTANTIATE_TEST_SUITE_P(Generation, GenerationBlockRanges, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
