// The Border record's block text: the order of its lines, the "Last Setting"
// start, and the ranges every value read is held to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/PresetFileNames.h"
#include "core/PresetTestSupport.h"
#include "livegroups/border/BorderPGBlock.h"

namespace {

// A real as the block text shows it in this build.
std::string real(double value) {
  char text[64];
  // The value is narrowed to AIReal before printing, so the expected text carries the rounding a
  // stored field has; printing the double directly could differ in the last decimal.
  std::snprintf(text, sizeof text, "%.6f", static_cast<double>(static_cast<AIReal>(value)));
  return text;
}

const std::string kDefaultLines = "A\t0.000000\rB\t0\rC\t1\rD\t3\rE\t0.000000\rF\t" + real(-0.785398163397448) +
                                  "\rG\t0\rH\t0\rI\t1.000000\rJ\t1.000000\rK\t" + real(2.356194490192345) + "\rL\t1\r";
// Each value here differs from its default, so a tag that is not read or not written shows up. The
// reals are exact in binary and need no real().
const std::string kSampleLines =
    "A\t-0.500000\rB\t1\rC\t3\rD\t250\rE\t2.500000\rF\t1.000000\rG\t1\rH\t1\rI\t0.250000\rJ\t12.000000\rK\t-2.000000"
    "\rL\t0\r";

class BorderBlock : public PresetStoreTest {
 protected:
  BorderBlock() { std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", kFileName); }
  std::string lines(unsigned char withName = 0) {
    std::vector<char> text(kBlockDataSize);
    setPresetBlockData_BorderPG(text.data(), &record, withName);
    return text.data();
  }
  void read(const std::string& body) {
    // The empty name line goes in front because body starts at a tag. The record is not cleared
    // first, so a second read lies over the first, which the tests below build on.
    std::string text = "$\t\r" + body;
    getPresetBlockData_BorderPG(text.data(), &record, kPresetLiveObject);
  }
  static constexpr const char* kFileName = "KALDORIX4_PST_Border.txt";
  BorderPGParams record{};
};

TEST_F(BorderBlock, DefaultsComeFromTheLastSettingOrAreWrittenAnew) {
  EXPECT_EQ(setupDefaultParms_BorderPG(nullptr, &record), kNoErr);
  EXPECT_EQ(lines(), "$\t\r" + kDefaultLines);
  EXPECT_EQ(readFile(plugin.defaultSettings() / kFileName),
            presetText(kFileName, {block("Default Setting", kDefaultLines), block("Last Setting", kDefaultLines)}));

  // The two blocks now differ, so the sample values in the last check can only come from "Last
  // Setting".
  writeFile(userFile(kFileName),
            presetText(kFileName, {block("Default Setting", kDefaultLines), block("Last Setting", kSampleLines)}));
  BorderPGParams again{};
  // Only the header is carried over, because it holds the file name; the values start at zero and
  // have to come from the file.
  again.header = record.header;
  record = again;
  EXPECT_EQ(setupDefaultParms_BorderPG(nullptr, &record), kNoErr);
  EXPECT_EQ(lines(), "$\t\r" + kSampleLines);
}

TEST_F(BorderBlock, WritesTheNameOnlyWhenAskedAndLLast) {
  read(kSampleLines);
  std::snprintf(record.header.presetName, sizeof record.header.presetName, "Wide");
  EXPECT_EQ(lines(1), "$\tWide\r" + kSampleLines);
  EXPECT_EQ(lines(0), "$\t\r" + kSampleLines);
}

TEST_F(BorderBlock, AMissingTagKeepsItsFieldButAMissingLTurnsTheSwitchOn) {
  read(kSampleLines);
  // Only A is given: D keeps the 250 of the first read, while L, which that read set to 0, goes to
  // 1.
  read("A\t0.250000\r");
  EXPECT_EQ(record.brightness, AIReal(0.25));
  EXPECT_EQ(record.step, 250);
  EXPECT_EQ(record.autoStrokeStyle_f, 1);
}

struct ClampCase {
  const char* name;
  std::string line;
  std::string expected;  // the line written back
};

class BorderBlockRanges : public BorderBlock, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(BorderBlockRanges, ValuesReadAreHeldToThePanelsRanges) {
  read(kSampleLines);
  read(GetParam().line + "L\t0\r");
  const std::string written = lines();
  const std::string tag = GetParam().expected.substr(0, GetParam().expected.find('\t') + 1);
  // With the carriage return in front, a tag matches only at the start of a line, and the +1 steps
  // past that return. A is found this way too, because the name line ends in one.
  const size_t at = written.find("\r" + tag) + 1;
  EXPECT_EQ(written.substr(at, written.find('\r', at) - at + 1), GetParam().expected);
}

// Quantities go to the nearest bound, 1001 steps to 1000, while a choice outside its list goes to
// the default, step style 4 to 1 and not to 3. 2147483648 has to end at 1000: wrapped to a
// negative int it would come out as 1.
const ClampCase kClampCases[] = {
    {"ArcBelow", "A\t-7\r", "A\t-1.000000\r"},
    {"ArcAbove", "A\t1.5\r", "A\t1.000000\r"},
    {"StepStyleOutside", "C\t4\r", "C\t1\r"},
    {"StepStyleNegative", "C\t-1\r", "C\t1\r"},
    {"StepZero", "D\t0\r", "D\t1\r"},
    {"StepTooMany", "D\t1001\r", "D\t1000\r"},
    {"StepPastInt", "D\t2147483648\r", "D\t1000\r"},
    {"StepNegativeHuge", "D\t-2147483649\r", "D\t1\r"},
    {"OffsetNegative", "E\t-0.1\r", "E\t0.000000\r"},
    {"OffsetAbove", "E\t41\r", "E\t40.000000\r"},
    {"AngleAbove", "F\t7\r", "F\t" + real(3.14159265358979) + "\r"},
    {"StyleOutside", "G\t2\r", "G\t0\r"},
    {"TintAbove", "I\t1.01\r", "I\t1.000000\r"},
    {"ShadowOffsetAbove", "J\t5000\r", "J\t4000.000000\r"},
    {"ShadowOffsetNegative", "J\t-1\r", "J\t0.000000\r"},
    {"LightAngleBelow", "K\t-9\r", "K\t" + real(-3.14159265358979) + "\r"},
    {"NotANumberLeavesTheField", "K\tnan\r", "K\t-2.000000\r"},
};

INSTANTIATE_TEST_SUITE_P(Border, BorderBlockRanges, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
