// A tool's record lives exactly as long as its controller: made, named and
// filled when the tool is selected, published where the mouse handlers and
// the preset commands find it, saved as "Last Setting" and unpublished when
// another tool or none is selected.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "ToolCtrlrTest.h"
#include "core/PresetCtrlr.h"
#include "core/PresetIndex.h"
#include "core/PresetRecordHeader.h"
#include "core/PresetTestSupport.h"
#include "tools/broom/BroomToolCtrlr.h"
#include "tools/craft/CraftToolCtrlr.h"
#include "tools/lens/LensToolCtrlr.h"
#include "tools/rough/RoughToolCtrlr.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

// Runs the same lifetime checks on all six tools, driven by a table that says where each tool's
// record is published and which file it uses. Selecting a tool must put one pointer in the tool's
// own global, the shared toolParams array and the controller. Leaving the tool must save the
// record to its file, free it and clear those pointers, and a failed allocation must leave nothing
// behind. The tests move between the tool under test and a different one to cause these steps.
struct RecordToolRow {
  const char* tool;
  int slot;  // in the globals' toolParams
  void* (*published)();
  const char* typeName;
  const char* file;
  // The trace step count, which every tool has, through its setter and in its record.
  void (*setSteps)(ToolCtrlr&, long stepsOf);
  double (*stepsOf)(const ToolCtrlr&);
  const char* stepsTag;
};

void PrintTo(const RecordToolRow& row, std::ostream* os) { *os << row.tool; }

template <class C>
void setSteps(ToolCtrlr& controller, long stepsOf) {
  dynamic_cast<C&>(controller).set_traceStep(stepsOf);
}
template <class C>
double stepsOf(const ToolCtrlr& controller) {
  return dynamic_cast<const C&>(controller).record().traceStep;
}

// The published entries are functions, so a global is read when a test asks, not when the table is
// built; it changes with every selection. The step count's tag differs between tools, hence the
// last column.
const RecordToolRow kRecordTools[] = {
    {kWarpTool, 0, [] { return static_cast<void*>(gWpTpp); }, "WarpToolParams", "KALDORIX4_PST_WarpTool.txt",
     setSteps<WarpToolCtrlr>, stepsOf<WarpToolCtrlr>, "G"},
    {kWaveTool, 1, [] { return static_cast<void*>(gWvTpp); }, "WaveToolParams", "KALDORIX4_PST_WaveTool.txt",
     setSteps<WaveToolCtrlr>, stepsOf<WaveToolCtrlr>, "F"},
    {kLensTool, 2, [] { return static_cast<void*>(gLnTpp); }, "LensToolParams", "KALDORIX4_PST_LensTool.txt",
     setSteps<LensToolCtrlr>, stepsOf<LensToolCtrlr>, "L"},
    {kCraftTool, 3, [] { return static_cast<void*>(gCfTpp); }, "CraftToolParams", "KALDORIX4_PST_CraftTool.txt",
     setSteps<CraftToolCtrlr>, stepsOf<CraftToolCtrlr>, "H"},
    {kRoughTool, 4, [] { return static_cast<void*>(gRhTpp); }, "RoughToolParams", "KALDORIX4_PST_RoughTool.txt",
     setSteps<RoughToolCtrlr>, stepsOf<RoughToolCtrlr>, "F"},
    {kBroomTool, 5, [] { return static_cast<void*>(gBmTpp); }, "BroomToolParams", "KALDORIX4_PST_BroomTool.txt",
     setSteps<BroomToolCtrlr>, stepsOf<BroomToolCtrlr>, "I"},
};

class EachTool : public ToolCtrlrTest, public ::testing::WithParamInterface<RecordToolRow> {
 protected:
  // Another tool of the table.
  const char* otherTool() const { return GetParam().slot == 0 ? kWaveTool : kWarpTool; }
};

TEST_P(EachTool, SelectingPublishesANamedRecordFilledFromItsFile) {
  const RecordToolRow& row = GetParam();
  ToolCtrlr& controller = select(row.tool);
  void* record = row.published();
  ASSERT_NE(record, nullptr);
  // All three places must hold the same pointer, since mouse handlers and preset commands reach
  // the record by different ways.
  EXPECT_EQ(g->toolParams[row.slot], record);
  EXPECT_EQ(controller.params, record);
  const kxhost::BlockInfo* block = plugin.host.blocks().find(record);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->name, row.typeName);
  // The cast relies on the preset header standing at the very start of the record.
  EXPECT_STREQ(static_cast<PresetRecordHeader*>(record)->fileName, row.file);
}

TEST_P(EachTool, SwitchingOrDeselectingLeavesNoPointerToTheFreedRecord) {
  const RecordToolRow& row = GetParam();
  select(row.tool);
  select(otherTool());
  EXPECT_EQ(row.published(), nullptr);
  EXPECT_EQ(g->toolParams[row.slot], nullptr);
  // Null pointers alone would not show that the memory was given back, so the host's live blocks
  // are searched by the record's type name.
  for (const kxhost::BlockInfo& block : plugin.host.blocks().live()) EXPECT_NE(block.name, row.typeName);

  // The second round leaves the tool for no tool at all, where no new controller takes over the
  // globals.
  select(row.tool);
  ASSERT_EQ(plugin.host.deselectTool(), kNoErr);
  EXPECT_EQ(gPlugin->toolCtrlr, nullptr);
  EXPECT_EQ(row.published(), nullptr);
  for (void* entry : g->toolParams) EXPECT_EQ(entry, nullptr);
}

TEST_P(EachTool, SwitchingSavesTheRecordAsLastSettingAndSelectingAgainRestoresIt) {
  const RecordToolRow& row = GetParam();
  // 17 is within the setter's range and is not the default of 4, so finding it later shows that it
  // was saved and read back.
  row.setSteps(select(row.tool), 17);
  select(otherTool());
  const std::string lastSetting = "$\tLast Setting\r";
  const std::string file = readFile(plugin.userSettings() / row.file);
  const size_t at = file.find(lastSetting);
  ASSERT_NE(at, std::string::npos);
  // The search starts at the "Last Setting" header, so an equal value in an earlier preset does
  // not count. The whole count is written with six decimals.
  EXPECT_NE(file.find(std::string(row.stepsTag) + "\t17.000000\r", at), std::string::npos) << file;
  // The old record is gone by now, so this 17 comes from a new one filled from the file.
  EXPECT_EQ(row.stepsOf(select(row.tool)), 17);
}

TEST_P(EachTool, ARecordTheHostCannotGiveMakesNoControllerAndPublishesNothing) {
  const RecordToolRow& row = GetParam();
  // Starting from a working tool shows that its controller and pointers are cleared too when the
  // next tool fails to start.
  select(otherTool());
  // Armed only after the first selection and just before the second, so the failure hits the
  // record under test.
  plugin.host.blocks().failNextAllocationNamed(row.typeName);
  EXPECT_EQ(plugin.host.selectTool(row.tool), kOutOfMemoryErr);
  EXPECT_EQ(gPlugin->toolCtrlr, nullptr);
  EXPECT_EQ(row.published(), nullptr);
  for (void* entry : g->toolParams) EXPECT_EQ(entry, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tools, EachTool, ::testing::ValuesIn(kRecordTools));

}  // namespace
