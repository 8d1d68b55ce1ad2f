// The Frame record's block text: the Default Settings read, a missing J, and
// the ranges every value read is held to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/PresetTestSupport.h"
#include "livegroups/frame/FramePGBlock.h"

namespace {

// Reads and writes the Frame record as block text and checks the values that come back. A test
// passes tagged lines to read(), which changes the record, and then looks at its fields or at the
// text written from it. Going through the text lets one comparison serve whole numbers and reals
// alike. The record lasts through a test, so a later read() builds on the earlier one.
class FrameBlock : public PresetStoreTest {
 protected:
  std::string lines() {
    std::vector<char> text(kBlockDataSize);
    // The text ends at its first zero, so the string returned is shorter than the buffer.
    setPresetBlockData_FramePG(text.data(), &record, 0);
    return text.data();
  }
  void read(const std::string& body, short index = kPresetLiveObject) {
    // The parser is handed the string's own buffer, so the header and the body are joined in a
    // local copy first.
    std::string text = "$\t\r" + body;
    getPresetBlockData_FramePG(text.data(), &record, index);
  }
  std::string line(const std::string& tag) {
    const std::string written = lines();
    // The header ends in a return, so the first tag is found like the others. For a missing tag
    // npos + 1 wraps to 0 and the header's start is returned, which matches no expected line.
    const size_t at = written.find("\r" + tag + "\t") + 1;
    return written.substr(at, written.find('\r', at) - at);
  }
  FramePGParams record = kFramePGDefaults;
};

const std::string kDefaultLines =
    "A\t12\rB\t8\rC\t0\rD\t0\rE\t1.000000\rF\t1.000000\rG\t0.000000\rH\t1\rI\t1\rJ\t1\r";

TEST_F(FrameBlock, DefaultSettingsIgnoreTheTextAndAMissingJStacksBelow) {
  EXPECT_EQ(lines(), "$\t\r" + kDefaultLines);
  read("A\t3\rJ\t0\r");
  EXPECT_EQ(record.hrzCopy, 3);
  EXPECT_EQ(record.paintOrder, 0);
  // The read before left J at 0, so the 1 seen next comes from the missing tag and not from a kept
  // value.
  read("A\t5\r");
  EXPECT_EQ(record.paintOrder, 1);
  read("A\t7\rJ\t0\r", kPresetDefaultSetting);
  EXPECT_EQ(lines(), "$\t\r" + kDefaultLines);
}

struct ClampCase {
  const char* name;
  std::string text;
  std::string tag;
  std::string expected;
};

class FrameBlockRanges : public FrameBlock, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FrameBlockRanges, ValuesReadAreHeldToThePanelsRanges) {
  read(GetParam().text);
  EXPECT_EQ(line(GetParam().tag), GetParam().tag + "\t" + GetParam().expected);
}

// The limit of a spacing depends on the style D read with it: a relative one ends at 40, an
// absolute one at 1000. The flags are not clamped to the nearer end: J with 5 becomes 1 like other
// non-zero values.
const ClampCase kClampCases[] = {
    {"NoCopies", "A\t0\r", "A", "1"},
    {"TooManyCopies", "B\t5000\r", "B", "1000"},
    {"StyleTwoIsAbsolute", "D\t2\r", "D", "1"},
    {"RelativeSpacing", "D\t0\rE\t50\r", "E", "40.000000"},
    {"AbsoluteCornerSpacing", "D\t1\rF\t5000\r", "F", "1000.000000"},
    {"NegativeSpacing", "E\t-1\r", "E", "0.000000"},
    {"CornerOffset", "G\t-3\r", "G", "-1.000000"},
    {"CyclingOutsideIsCounterclockwise", "I\t2\r", "I", "1"},
    {"StackingNonZeroIsBelow", "J\t5\r", "J", "1"},
};

INSTANTIATE_TEST_SUITE_P(Frame, FrameBlockRanges, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
