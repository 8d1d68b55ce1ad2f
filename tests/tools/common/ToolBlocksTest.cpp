// The six tool records' preset blocks: defaults, the "Last Setting" start,
// round trips, the Default Setting rules and the ranges a block read is held to,
// without any setter.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/PresetFileNames.h"
#include "core/PresetRecordHeader.h"
#include "core/PresetTestSupport.h"
#include "tools/broom/BroomToolParams.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/craft/CraftToolParams.h"
#include "tools/lens/LensToolParams.h"
#include "tools/rough/RoughToolParams.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveToolParams.h"

namespace {

// Checks how the tools' records are filled from preset text and written back, by comparing block
// text instead of record fields. ToolRecord holds a raw record and turns it into lines and back
// through the preset store's functions, and withValues builds the expected lines from a tool's
// defaults and a few changes. One suite runs each scenario on every row of kTools, mostly against
// a preset file on disk; the other reads the single blocks of kReadCases straight into a record.
// The values of Tool index kTools, so both must stay in the same order.
enum Tool { warp, wave, lens, craft, rough, broom };

// One row per tool, and all that the shared tests know of it; a new tool needs a row here and a
// matching Tool value.
struct ToolRow {
  // Becomes part of the test name as it stands, so it must be unique and hold letters, digits or
  // underscores only.
  const char* name;
  PresetFileIndex file;
  // ToolRecord allocates by this size, since the tests never name the record's type after this
  // table.
  size_t size;
  AIErr (*setupDefaultParms)(SPPluginRef, void*) KX_NODISCARD;
  // The lines of the default block.
  std::string defaults;
  // A full block of values in range, none of them the default.
  std::string sample;
};

// Each line is a tag, a tab, a value and a carriage return. The text is compared exactly, so reals
// need their six decimals and the tags the order in which the record writes them; Roughening has
// no C line.
const ToolRow kTools[] = {
    {"Warp", kPresetFileWarpTool, sizeof(WarpToolParams), setupDefaultParms_WarpTool,
     "A\t0\rB\t0.050000\rC\t1\rD\t0\rE\t1\rF\t10.000000\rG\t4.000000\r",
     "A\t14\rB\t2.500000\rC\t0\rD\t1\rE\t6\rF\t3.500000\rG\t12.000000\r"},
    {"Wave", kPresetFileWaveTool, sizeof(WaveToolParams), setupDefaultParms_WaveTool,
     "A\t0\rB\t1.000000\rC\t0\rD\t1\rE\t10.000000\rF\t4.000000\r",
     "A\t4\rB\t2.500000\rC\t1\rD\t7\rE\t20.000000\rF\t9.000000\r"},
    {"Lens", kPresetFileLensTool, sizeof(LensToolParams), setupDefaultParms_LensTool,
     "A\t0\rB\t1.000000\rC\t2.000000\rD\t3.141593\rE\t1\rF\t0.100000,0.100000\rG\t1\rH\t100.000000,100.000000\r"
     "I\t0\rJ\t1\rK\t10.000000\rL\t4.000000\r",
     "A\t3\rB\t-0.500000\rC\t3.500000\rD\t-1.500000\rE\t12\rF\t0.250000,0.750000\rG\t0\rH\t250.000000,80.000000\r"
     "I\t1\rJ\t0\rK\t2.000000\rL\t30.000000\r"},
    {"Craft", kPresetFileCraftTool, sizeof(CraftToolParams), setupDefaultParms_CraftTool,
     "A\t0\rB\t2\rC\t100.000000\rD\t0\rE\t1\rF\t10.000000\rG\t0.523599\rH\t4.000000\r",
     "A\t3\rB\t5\rC\t40.000000\rD\t1\rE\t4\rF\t7.000000\rG\t1.000000\rH\t8.000000\r"},
    {"Roughening", kPresetFileRoughTool, sizeof(RoughToolParams), setupDefaultParms_RoughTool,
     "A\t0\rB\t100.000000\rD\t0\rE\t0\rF\t4.000000\rG\t0\r", "A\t1\rB\t12.500000\rD\t1\rE\t5\rF\t16.000000\rG\t1\r"},
    {"Broom", kPresetFileBroomTool, sizeof(BroomToolParams), setupDefaultParms_BroomTool,
     "A\t0\rB\t2\rC\t100.000000\rD\t1\rE\t0\rF\t1\rG\t10.000000\rH\t0.523599\rI\t4.000000\r",
     "A\t2\rB\t0\rC\t300.000000\rD\t0\rE\t1\rF\t3\rG\t25.000000\rH\t0.250000\rI\t6.000000\r"},
};

// Found by GoogleTest through the argument's namespace; without it a failing test would dump the
// row's raw bytes.
void PrintTo(const ToolRow& tool, std::ostream* os) { *os << tool.name; }

// A record of a tool, zeroed, its header naming the tool's preset file.
class ToolRecord {
 public:
  // Allocated in max_align_t units so that any record type is aligned, with one unit more than the
  // division gives to cover the remainder: with units of 32 bytes, a record of 100 bytes gets 100
  // / 32 + 1 = 4 units. The braces zero them all.
  explicit ToolRecord(const ToolRow& tool) : bytes_(new std::max_align_t[tool.size / sizeof(std::max_align_t) + 1]{}) {
    // Written before any setup runs, because the setup functions get no file name of their own,
    // just the record.
    std::snprintf(header().fileName, sizeof header().fileName, "%s", gPresetFileName[tool.file]);
  }
  void* get() { return bytes_.get(); }
  // Relies on each tool's record beginning with its PresetRecordHeader.
  PresetRecordHeader& header() { return *static_cast<PresetRecordHeader*>(get()); }

  // The value lines of the record's block, as the preset store writes it.
  std::string lines() {
    std::vector<char> text(kBlockDataSize);
    EXPECT_TRUE(setPresetBlockData(text.data(), get()));
    std::string block = text.data();
    // Drops the first line, which names the block, so records can be compared by their values
    // alone.
    return block.substr(block.find('\r') + 1);
  }
  // The block name is the same for every read, so the rules a test sees depend on the index
  // passed. The text is a local copy because the reader takes a pointer to writable characters.
  void read(const std::string& lines, PresetIndex index) {
    std::string text = block("Read", lines);
    EXPECT_TRUE(getPresetBlockData(text.data(), get(), index));
  }

 private:
  std::unique_ptr<std::max_align_t[]> bytes_;
};

// The lines with some values replaced: changes holds lines of the same form.
std::string withValues(const std::string& lines, const std::string& changes) {
  std::map<std::string, std::string> values;
  auto parse = [](const std::string& text, auto each) {
    // Each pass takes the text up to the next carriage return, so a last line without one is
    // ignored; expected values must end with it.
    for (size_t start = 0, end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
      const std::string line = text.substr(start, end - start);
      each(line.substr(0, line.find('\t')), line.substr(line.find('\t') + 1));
    }
  };
  parse(changes, [&](const std::string& tag, const std::string& value) { values[tag] = value; });
  std::string out;
  parse(lines, [&](const std::string& tag, const std::string& value) {
    out += tag + "\t" + (values.count(tag) ? values[tag] : value) + "\r";
  });
  return out;
}

// A real as the block text shows it in this build.
std::string real(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", static_cast<double>(static_cast<AIReal>(value)));
  return text;
}

// Each test gets one tool row as its parameter and works on that tool's preset file in the user's
// folder.
class ToolBlocks : public PresetStoreTest, public ::testing::WithParamInterface<ToolRow> {
 protected:
  std::filesystem::path file() const { return userFile(gPresetFileName[GetParam().file]); }
  // Builds the whole expected file: the defaults, the given Last Setting, then as many user
  // presets P0, P1 and so on as asked for, each holding the sample.
  std::string fileText(const std::string& last, int users = 0) const {
    std::vector<std::string> blocks = {block("Default Setting", GetParam().defaults), block("Last Setting", last)};
    // Appended, not "P" + ...: at -O3 gcc 12 sees an overflow in the insert at the front.
    for (int k = 0; k < users; ++k)
      blocks.push_back(block(std::string("P").append(std::to_string(k)), GetParam().sample));
    return presetText(gPresetFileName[GetParam().file], blocks);
  }
};

// Ties the delivered file to the table: both its Default Setting and its Last Setting must spell
// the defaults listed here, so a changed default has to be changed in both places.
TEST_P(ToolBlocks, TheDeliveredFileHoldsTheDefaults) {
  EXPECT_EQ(readFile(plugin.defaultSettings() / gPresetFileName[GetParam().file]), fileText(GetParam().defaults));
}

TEST_P(ToolBlocks, WithoutALastSettingTheDefaultsAreFilledAndTheFileMadeAnew) {
  // The empty string stands for no file at all, the second has a changed Default Setting but no
  // Last Setting, and the third does not parse as presets.
  const std::string damaged[] = {"", presetText(gPresetFileName[GetParam().file], {block("Default Setting", "A\t3\r")}),
                                 "not a preset file"};
  for (const std::string& before : damaged) {
    std::filesystem::remove(file());
    if (!before.empty()) writeFile(file(), before);
    ToolRecord record(GetParam());
    EXPECT_EQ(GetParam().setupDefaultParms(nullptr, record.get()), kNoErr);
    // The A value of 3 in the second damaged file must not get through: the defaults come from the
    // tool, not from the Default Setting block found in the file.
    EXPECT_EQ(record.lines(), GetParam().defaults);
    EXPECT_EQ(readFile(file()), fileText(GetParam().defaults));
    // Filling the record must leave its header's file name as it was.
    EXPECT_STREQ(record.header().fileName, gPresetFileName[GetParam().file]);
  }
}

TEST_P(ToolBlocks, TheLastSettingIsTakenOverTheDefaults) {
  const std::string text = fileText(GetParam().sample, 2);
  writeFile(file(), text);
  ToolRecord record(GetParam());
  EXPECT_EQ(GetParam().setupDefaultParms(nullptr, record.get()), kNoErr);
  EXPECT_EQ(record.lines(), GetParam().sample);
  // Starting from a good file must not rewrite it, user presets included.
  EXPECT_EQ(readFile(file()), text);
}

TEST_P(ToolBlocks, ALastSettingWithoutSomeTagsKeepsTheirDefaults) {
  const std::string& sample = GetParam().sample;
  // The search starts before the final carriage return, so it finds the end of the line before the
  // last. For Warp this gives the G line with 12.000000; that one tag is then all the Last Setting
  // holds.
  const std::string lastLine = sample.substr(sample.rfind('\r', sample.size() - 2) + 1);
  writeFile(file(), fileText(lastLine));
  ToolRecord record(GetParam());
  EXPECT_EQ(GetParam().setupDefaultParms(nullptr, record.get()), kNoErr);
  // The tags missing from the Last Setting must show defaults and not the zeros the record began
  // with.
  EXPECT_EQ(record.lines(), withValues(GetParam().defaults, lastLine));
}

TEST_P(ToolBlocks, WhilePresetsAreDisabledTheRecordTakesTheDefaultsAndNoFileIsMade) {
  // Removed first, so the check at the end shows that the setup did not make the file.
  std::filesystem::remove(file());
  g->presetsEnabled = 0;
  ToolRecord record(GetParam());
  EXPECT_EQ(GetParam().setupDefaultParms(nullptr, record.get()), kNoErr);
  EXPECT_EQ(record.lines(), GetParam().defaults);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_P(ToolBlocks, MemoryRunningShortLeavesTheFileAndItsPresets) {
  const std::string text = fileText(GetParam().sample, 3);
  writeFile(file(), text);
  // Running out of memory must not be taken for a damaged file: that would make the file anew and
  // lose the three user presets. The record still gets usable defaults, and the caller gets the
  // error.
  plugin.host.blocks().failNextAllocationNamed("blockData");
  ToolRecord record(GetParam());
  EXPECT_EQ(GetParam().setupDefaultParms(nullptr, record.get()), kOutOfMemoryErr);
  EXPECT_EQ(record.lines(), GetParam().defaults);
  EXPECT_EQ(readFile(file()), text);
}

TEST_P(ToolBlocks, EveryBlockReadsBackWhatWasWritten) {
  // The Default Setting index is left out because its reads keep or fix some values and so do not
  // give back the sample.
  for (PresetIndex index : {PresetIndex(0), PresetIndex(7), kPresetLastSetting, kPresetLiveObject}) {
    ToolRecord record(GetParam());
    // Since every sample value differs from its default, a tag that is not read back leaves a
    // default visible in the comparison.
    record.read(GetParam().defaults, 0);
    record.read(GetParam().sample, index);
    EXPECT_EQ(record.lines(), GetParam().sample) << index;
  }
}

TEST_P(ToolBlocks, UnknownTagsAndMissingOnesChangeNothing) {
  ToolRecord record(GetParam());
  record.read(GetParam().sample, 0);
  // Z is no tool's tag, the small b must not match B, and A1 must not match A by its first letter.
  record.read("Z\t5\rb\t1\rA1\t3\r", 0);
  EXPECT_EQ(record.lines(), GetParam().sample);
}

INSTANTIATE_TEST_SUITE_P(AllTools, ToolBlocks, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

// One block read into a record that holds the defaults with `start` read over
// them; the record then holds the defaults with `expected` over them.
struct ReadCase {
  std::string name;
  Tool tool;
  // Read with index 0 before the block under test, to give the record values other than the
  // defaults; empty when the defaults will do.
  std::string start;
  // Chooses the rules for the read: kPresetDefaultSetting treats some values differently from a
  // user preset or the Last Setting.
  PresetIndex index;
  std::string block;
  // Differences from the defaults, not from start. Warp kind 22 starts from kind 5 and expects
  // nothing here, so the record must end at the default kind 0, neither 22 nor the earlier 5.
  std::string expected;
};

// A result that equals the default is left out of expected. In the Warp default setting case the
// record starts with A 14 and C 0 and reads A 3, B 0.2, C 0 and G 12: A stays 14, B becomes 0.2,
// and C and G end at their defaults 1 and 4, so just A and B are listed. The Warp switch case
// likewise lists D alone, as C also ends at 1.
const ReadCase kReadCases[] = {
    // Kinds, styles and choices outside their tables take the default.
    {"Warp kind 22", warp, "A\t5\r", 0, "A\t22\r", ""},
    {"Warp kind -1", warp, "A\t5\r", 0, "A\t-1\r", ""},
    {"Warp kind past 16 bits", warp, "", 0, "A\t99999\r", ""},
    {"Warp kind 21", warp, "", 0, "A\t21\r", "A\t21\r"},
    {"Warp trace kind 7", warp, "E\t3\r", 0, "E\t7\r", ""},
    {"Wave kind 5", wave, "", 0, "A\t5\r", ""},
    {"Wave trace kind 7", wave, "", 0, "D\t7\r", "D\t7\r"},
    {"Wave trace kind 8", wave, "", 0, "D\t8\r", ""},
    {"Lens kind 4", lens, "", 0, "A\t4\r", ""},
    {"Lens trace kind -3", lens, "", 0, "J\t-3\r", ""},
    {"Craft kind 4", craft, "", 0, "A\t4\r", ""},
    {"Craft resist 10", craft, "", 0, "B\t10\r", ""},
    {"Craft resist 9", craft, "", 0, "B\t9\r", "B\t9\r"},
    {"Craft resist -1", craft, "", 0, "B\t-1\r", ""},
    {"Roughening style 2", rough, "", 0, "A\t2\r", ""},
    {"Roughening trace kind 6", rough, "", 0, "E\t6\r", ""},
    {"Roughening trace kind 5", rough, "", 0, "E\t5\r", "E\t5\r"},
    {"Broom kind 4", broom, "", 0, "A\t4\r", ""},
    {"Broom resist 200", broom, "", 0, "B\t200\r", ""},
    {"Broom trace kind 7", broom, "", 0, "F\t7\r", ""},
    // Values are held to the setters' ranges.
    {"Warp margin -5", warp, "", 0, "B\t-5\r", "B\t0.000000\r"},
    {"Warp margin 5000 %", warp, "", 0, "B\t50\r", "B\t40.000000\r"},
    {"Warp trace distance 0.5", warp, "", 0, "F\t0.5\r", "F\t1.000000\r"},
    {"Warp trace distance 5000", warp, "", 0, "F\t5000\r", "F\t4000.000000\r"},
    {"Warp trace steps 0", warp, "", 0, "G\t0\r", "G\t1.000000\r"},
    {"Warp trace steps -7", warp, "", 0, "G\t-7\r", "G\t1.000000\r"},
    {"Warp trace steps 4001", warp, "", 0, "G\t4001\r", "G\t4000.000000\r"},
    {"Warp trace steps 12.9 stay", warp, "", 0, "G\t12.9\r", "G\t12.900000\r"},
    {"Warp switch 5", warp, "", 0, "C\t5\rD\t-2\r", "D\t1\r"},
    {"Wave cycle 0", wave, "", 0, "B\t0\r", "B\t0.100000\r"},
    {"Wave cycle -3", wave, "", 0, "B\t-3\r", "B\t0.100000\r"},
    {"Wave cycle 4001", wave, "", 0, "B\t4001\r", "B\t4000.000000\r"},
    {"Wave trace distance 0", wave, "", 0, "E\t0\r", "E\t1.000000\r"},
    {"Wave trace steps 1e9", wave, "", 0, "F\t1e9\r", "F\t4000.000000\r"},
    {"Lens fish-eye", lens, "", 0, "B\t-2\r", "B\t-1.000000\r"},
    {"Lens fish-eye above", lens, "", 0, "B\t2\r", ""},
    {"Lens lupe 50 %", lens, "", 0, "C\t0.5\r", "C\t1.000000\r"},
    {"Lens lupe 50000 %", lens, "", 0, "C\t500\r", "C\t400.000000\r"},
    {"Lens twirl 40000 degrees", lens, "", 0, "D\t698.131701\r", "D\t" + real(200 * 3.14159265358979323846) + "\r"},
    {"Lens twirl -40000 degrees", lens, "", 0, "D\t-698.131701\r", "D\t" + real(-200 * 3.14159265358979323846) + "\r"},
    {"Lens twirl cycle 0", lens, "", 0, "E\t0\r", ""},
    {"Lens twirl cycle -3", lens, "", 0, "E\t-3\r", ""},
    {"Lens twirl cycle 5000", lens, "", 0, "E\t5000\r", "E\t4000\r"},
    {"Lens optical amounts", lens, "", 0, "F\t-1.000000,2.000000\r", "F\t0.000000,1.000000\r"},
    {"Lens area", lens, "", 0, "H\t0.500000,50000.000000\r", "H\t1.000000,40000.000000\r"},
    {"Lens area 250 by 80", lens, "", 0, "H\t250.000000,80.000000\r", "H\t250.000000,80.000000\r"},
    {"Lens trace steps 0", lens, "", 0, "L\t0\r", "L\t1.000000\r"},
    {"Craft radius 0", craft, "", 0, "C\t0\r", "C\t1.000000\r"},
    {"Craft radius 50000", craft, "", 0, "C\t50000\r", "C\t40000.000000\r"},
    {"Craft trace distance 9000", craft, "", 0, "F\t9000\r", "F\t4000.000000\r"},
    {"Craft trace angle -3", craft, "", 0, "G\t-3.000000\r", "G\t0.017453\r"},
    {"Roughening radius -1", rough, "", 0, "B\t-1\r", "B\t1.000000\r"},
    {"Roughening trace steps 0", rough, "", 0, "F\t0\r", "F\t1.000000\r"},
    {"Roughening tag C", rough, "", 0, "C\t7\r", ""},
    {"Broom radius 1e6", broom, "", 0, "C\t1e6\r", "C\t40000.000000\r"},
    {"Broom trace distance 0", broom, "", 0, "G\t0\r", "G\t1.000000\r"},
    {"Broom trace angle 100", broom, "", 0, "H\t100\r", "H\t6.283185\r"},
    {"Broom trace steps 5000", broom, "", 0, "I\t5000\r", "I\t4000.000000\r"},
    // A value that is no number leaves the field.
    {"Wave cycle text", wave, "B\t3\r", 0, "B\tmany\r", "B\t3.000000\r"},
    {"Warp margin infinite", warp, "", 0, "B\tinf\r", ""},
    // The Default Setting block keeps the chosen kind of Warp, Wave, Lens and
    // Craft, sets Warp's perspective and every trace step count to 4.
    {"Warp default setting", warp, "A\t14\rC\t0\r", kPresetDefaultSetting, "A\t3\rB\t0.2\rC\t0\rG\t12\r",
     "A\t14\rB\t0.200000\r"},
    {"Warp user preset", warp, "A\t14\r", 0, "A\t3\rC\t0\rG\t12\r", "A\t3\rC\t0\rG\t12.000000\r"},
    {"Warp last setting", warp, "", kPresetLastSetting, "C\t0\rG\t12\r", "C\t0\rG\t12.000000\r"},
    {"Wave default setting", wave, "A\t3\r", kPresetDefaultSetting, "A\t1\rB\t2\rF\t9\r", "A\t3\rB\t2.000000\r"},
    {"Lens default setting", lens, "A\t2\r", kPresetDefaultSetting, "A\t0\rE\t6\rL\t7\r", "A\t2\rE\t6\r"},
    {"Craft default setting", craft, "A\t2\r", kPresetDefaultSetting, "A\t0\rH\t9\r", "A\t2\r"},
    {"Roughening default setting", rough, "", kPresetDefaultSetting, "A\t1\rF\t9\r", "A\t1\r"},
    {"Broom default setting", broom, "", kPresetDefaultSetting, "A\t2\rI\t9\r", "A\t2\r"},
    {"default setting out of range", wave, "", kPresetDefaultSetting, "B\t0\r", "B\t0.100000\r"},
    // The incremental move is only ever traced freely.
    {"Craft incremental move", craft, "", 0, "A\t1\rE\t3\r", "A\t1\rE\t0\r"},
    {"Craft kept incremental move", craft, "A\t1\r", 0, "E\t3\r", "A\t1\rE\t0\r"},
    {"Craft default setting keeps the incremental move", craft, "A\t1\r", kPresetDefaultSetting, "A\t2\rE\t3\r",
     "A\t1\rE\t0\r"},
    {"Craft other kinds keep the trace kind", craft, "", 0, "A\t3\rE\t3\r", "A\t3\rE\t3\r"},
    {"Broom incremental move", broom, "", 0, "A\t1\rF\t5\r", "A\t1\rF\t0\r"},
    {"Broom default setting sets the incremental move", broom, "", kPresetDefaultSetting, "A\t1\rF\t5\r",
     "A\t1\rF\t0\r"},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ToolBlockRead : public PresetStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ToolBlockRead, HoldsTheRecordAsTheRulesSay) {
  const ReadCase& c = GetParam();
  // The position in kTools is the enum value, so a row out of order would test another tool's
  // record.
  const ToolRow& tool = kTools[c.tool];
  ToolRecord record(tool);
  // The defaults and the start go in with index 0, so the special rules of the case's index act on
  // its own block only. The order matters: the block must find the start values in place, since
  // some rules keep or combine them.
  record.read(tool.defaults, 0);
  record.read(c.start, 0);
  record.read(c.block, c.index);
  EXPECT_EQ(record.lines(), withValues(tool.defaults, c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolBlockRead, ::testing::ValuesIn(kReadCases), [](const auto& info) {
  std::string name;
  // Test names take no spaces or signs, so "Warp kind -1" becomes Warp_kind__1. Case names that
  // differ only in such characters would collide and be refused. The cast keeps isalnum defined
  // for characters with negative values.
  for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

}  // namespace
