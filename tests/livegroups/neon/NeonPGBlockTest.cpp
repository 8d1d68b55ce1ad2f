// The Neon record's block text: its lines in tag order, the default block, the
// fixed values of the later tags when they are missing, and the ranges every
// value read is held to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/PresetTestSupport.h"
#include "livegroups/neon/NeonPGBlock.h"

namespace {

// A real as the block text shows it in this build.
std::string real(double value) {
  char text[64];
  // The value is narrowed to AIReal before printing, so the expected text carries the same
  // rounding as a number kept in an AIReal field.
  std::snprintf(text, sizeof text, "%.6f", static_cast<double>(static_cast<AIReal>(value)));
  return text;
}

// Each line is a tag, a tab, the value and a carriage return, in the order A to Q. The angles at G
// and L, three quarters of pi, go through real() because they have no short decimal form.
const std::string kDefaultLines = "A\t1\rB\t0.000000\rC\t1.000000\rD\t1\rE\t3\rF\t0.000000\rG\t" +
                                  real(2.356194490192345) + "\rH\t0\rI\t1.000000\rJ\t0\rK\t1.000000\rL\t" +
                                  real(2.356194490192345) + "\rM\t1\rN\t1\rO\t0.500000\rP\t0.000000\rQ\t0.500000\r";
// Tags A to L, each with a value other than its default, so a field that fell back to the default
// would show.
const std::string kEarlyLines =
    "A\t3\rB\t-0.500000\rC\t2.500000\rD\t3\rE\t12\rF\t1.500000\rG\t1.000000\rH\t1\rI\t0.250000\rJ\t1\rK\t"
    "6.000000\rL\t-2.000000\r";
// Of the later tags only N equals its default here; M, O, P and Q differ from theirs.
const std::string kSampleLines = kEarlyLines + "M\t0\rN\t1\rO\t2.000000\rP\t0.750000\rQ\t0.100000\r";

// The tests share one record: read() parses text into it and lines() writes it out again, so
// successive reads build on each other.
class NeonBlock : public PresetStoreTest {
 protected:
  NeonBlock() { std::snprintf(record.header.fileName, sizeof record.header.fileName, "%s", kFileName); }
  std::string lines(unsigned char withName = 0) {
    std::vector<char> text(kBlockDataSize);
    setPresetBlockData_NeonPG(text.data(), &record, withName);
    return text.data();
  }
  void read(const std::string& body, PresetIndex index = kPresetLiveObject) {
    // The parser takes a writable buffer, hence the local copy. The first line carries an empty
    // name, which matters to the test that expects an earlier name to survive.
    std::string text = "$\t\r" + body;
    getPresetBlockData_NeonPG(text.data(), &record, index);
  }
  static constexpr const char* kFileName = "KALDORIX4_PST_Neon.txt";
  NeonPGParams record{};
};

TEST_F(NeonBlock, DefaultsComeFromTheLastSettingOrAreWrittenAnew) {
  EXPECT_EQ(setupDefaultParms_NeonPG(nullptr, &record), kNoErr);
  EXPECT_EQ(lines(), "$\t\r" + kDefaultLines);
  EXPECT_EQ(readFile(plugin.defaultSettings() / kFileName),
            presetText(kFileName, {block("Default Setting", kDefaultLines), block("Last Setting", kDefaultLines)}));

  // The two blocks now differ, so the result shows that the last setting is the one loaded.
  writeFile(userFile(kFileName),
            presetText(kFileName, {block("Default Setting", kDefaultLines), block("Last Setting", kSampleLines)}));
  // A fresh record keeps only the header with its file name; values left by the first call could
  // otherwise pass for loaded ones.
  NeonPGParams again{};
  again.header = record.header;
  record = again;
  EXPECT_EQ(setupDefaultParms_NeonPG(nullptr, &record), kNoErr);
  EXPECT_EQ(lines(), "$\t\r" + kSampleLines);
}

TEST_F(NeonBlock, WritesTheLinesInTagOrderAndTheNameOnlyWhenAsked) {
  read(kSampleLines);
  std::snprintf(record.header.presetName, sizeof record.header.presetName, "Glow");
  EXPECT_EQ(lines(1), "$\tGlow\r" + kSampleLines);
  EXPECT_EQ(lines(0), "$\t\r" + kSampleLines);
}

TEST_F(NeonBlock, TheDefaultBlockGivesTheBuiltInValuesWhateverItHolds) {
  read(kSampleLines);
  std::snprintf(record.header.presetName, sizeof record.header.presetName, "Kept");
  read(kSampleLines, kPresetDefaultSetting);
  EXPECT_EQ(lines(1), "$\tKept\r" + kDefaultLines);
}

TEST_F(NeonBlock, MissingEarlyTagsKeepTheirFieldsAndMissingLaterTagsTakeFixedValues) {
  read(kSampleLines);
  // Only A is present, so E and K must still hold the sample's 12 and 6, while the later tags must
  // drop the sample's values. A missing N gives 0, although the default block has 1.
  read("A\t7\r");
  EXPECT_EQ(record.trackNum, 7);
  EXPECT_EQ(record.step, 12) << "E missing";
  EXPECT_EQ(record.shadowOffset, 6) << "K missing";
  EXPECT_EQ(record.autoStrokeStyle_f, 1);
  EXPECT_EQ(record.luster_f, 0) << "a text without N has no luster";
  EXPECT_EQ(record.lusterRatio, AIReal(0.5));
  EXPECT_EQ(record.lusterBrightness, 0);
  EXPECT_EQ(record.lusterContrast, AIReal(0.5));
}

struct ClampCase {
  const char* name;
  std::string line;
  std::string expected;  // the line written back
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ClampCase's namespace;
// failures then print the case's name.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class NeonBlockRanges : public NeonBlock, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(NeonBlockRanges, ValuesReadAreHeldToThePanelsRanges) {
  // The full sample comes first, so the single line read next is the only thing that changes.
  read(kSampleLines);
  read(GetParam().line);
  const std::string written = lines();
  const std::string tag = GetParam().expected.substr(0, GetParam().expected.find('\t') + 1);
  // Searching for the carriage return plus the tag matches only at a line's start. In
  // "$\t\rA\t1\r" it is found at 2, so the line starts at 3 and the cut gives "A\t1\r". The name
  // line's own carriage return makes this work for A too.
  const size_t at = written.find("\r" + tag) + 1;
  EXPECT_EQ(written.substr(at, written.find('\r', at) - at + 1), GetParam().expected);
}

// Most values outside a range go to its nearer end, but a step style outside goes to 1 from either
// side: both 4 and -1 give 1. The count 2147483648 is one more than a signed 32-bit integer holds
// and must still end at the upper limit of 1000, not wrap to a negative number and give 2.
const ClampCase kClampCases[] = {
    {"NoTracks", "A\t0\r", "A\t1\r"},
    {"NegativeTracks", "A\t-4\r", "A\t1\r"},
    {"TooManyTracks", "A\t5000\r", "A\t1000\r"},
    {"ArcBelow", "B\t-2\r", "B\t-1.000000\r"},
    {"ContrastAbove", "C\t12\r", "C\t10.000000\r"},
    {"ContrastNegative", "C\t-1\r", "C\t0.000000\r"},
    {"StepStyleOutside", "D\t4\r", "D\t1\r"},
    {"StepStyleNegative", "D\t-1\r", "D\t1\r"},
    {"OneStep", "E\t1\r", "E\t2\r"},
    {"NoSteps", "E\t0\r", "E\t2\r"},
    {"TooManySteps", "E\t2147483648\r", "E\t1000\r"},
    {"OffsetAbove", "F\t41\r", "F\t40.000000\r"},
    {"AngleAbove", "G\t7\r", "G\t" + real(3.14159265358979) + "\r"},
    {"TintAbove", "I\t2\r", "I\t1.000000\r"},
    {"ShadowOffsetNegative", "K\t-1\r", "K\t0.000000\r"},
    {"LightAngleBelow", "L\t-9\r", "L\t" + real(-3.14159265358979) + "\r"},
    {"LusterWidthAbove", "O\t5\r", "O\t4.000000\r"},
    {"LusterArcAbove", "P\t3\r", "P\t1.000000\r"},
    {"LusterContrastAbove", "Q\t1.5\r", "Q\t1.000000\r"},
};

INSTANTIATE_TEST_SUITE_P(Neon, NeonBlockRanges, ::testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
