// Presets loaded into a selected tool's record through its controller: the
// Default Setting rules of each tool, and values from outside held to the
// setters' ranges.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ToolCtrlrTest.h"
#include "core/Angles.h"
#include "core/PresetCtrlr.h"
#include "core/PresetIndex.h"
#include "core/PresetTestSupport.h"
#include "tools/broom/BroomToolCtrlr.h"
#include "tools/craft/CraftToolCtrlr.h"
#include "tools/lens/LensToolCtrlr.h"
#include "tools/rough/RoughToolCtrlr.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

// Loads presets straight into the record of a selected tool and checks the fields that result. The
// Default Setting cases first move values away from their defaults through the setters, then load,
// so a check can tell a value that was kept from one that was replaced. The outside cases append a
// preset to the tool's file before selecting the tool, then load it by index. In both, the load
// goes through the controller's preset object into the controller's own params, and the check
// reads the same record back.
template <class C>
C& controllerAs(ToolCtrlr& controller) {
  return dynamic_cast<C&>(controller);
}

// Passes the controller's live record as the target, so the load overwrites it in place and a
// later record() call sees the result. The index is either kPresetDefaultSetting or a user
// preset's position, counted from 0.
AIErr load(ToolCtrlr& controller, PresetIndex index) {
  return controller.presetCtrlr->LoadPresetData(index, controller.params);
}

struct DefaultCase {
  const char* name;
  const char* tool;
  // Sets values away from the defaults before the load.
  void (*change)(ToolCtrlr&);
  // Checks the record after it.
  void (*check)(ToolCtrlr&);
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class DefaultSetting : public ToolCtrlrTest, public ::testing::WithParamInterface<DefaultCase> {};

// The change has to come before the load: without it, a kind that was kept and a kind that was
// reset could look the same.
TEST_P(DefaultSetting, FollowsTheToolsRules) {
  ToolCtrlr& controller = select(GetParam().tool);
  GetParam().change(controller);
  ASSERT_EQ(load(controller, kPresetDefaultSetting), kNoErr);
  GetParam().check(controller);
}

// Warp, Wave, Lens and Craft keep the kind in use, while Roughening and Broom take theirs from the
// default block. Values such as steps, cycle and margin go back to their defaults.
INSTANTIATE_TEST_SUITE_P(Tools, DefaultSetting,
                         ::testing::Values(DefaultCase{"WarpKeepsItsKindAndTurnsPerspectiveOn", kWarpTool,
                                                       [](ToolCtrlr& c) {
                                                         auto& warp = controllerAs<WarpToolCtrlr>(c);
                                                         // 14 is the kind in use and must survive the load,
                                                         // unlike the other values set here.
                                                         warp.set_transform(14);
                                                         warp.set_perspective_f(0);
                                                         // The setter takes the count by reference, so it
                                                         // needs a variable; a literal would not compile. 12
                                                         // is within range and differs from the default of 4.
                                                         long steps = 12;
                                                         warp.set_traceStep(steps);
                                                         // 250 percent puts 2.5 in the record, far from the
                                                         // 0.05 that the load must bring back.
                                                         double margin = 250;
                                                         warp.set_marginRatio(&margin);
                                                       },
                                                       [](ToolCtrlr& c) {
                                                         const WarpToolParams& r = controllerAs<WarpToolCtrlr>(c).record();
                                                         EXPECT_EQ(r.transform, 14);
                                                         // The switch was turned off before the load, so a 1
                                                         // can only come from the load.
                                                         EXPECT_EQ(r.perspective_f, 1);
                                                         EXPECT_EQ(r.traceStep, 4);
                                                         // 0.05 has no exact binary form, so the comparison
                                                         // is made in single precision with a few units of
                                                         // rounding allowed.
                                                         EXPECT_FLOAT_EQ(r.marginRatio, 0.05f);
                                                       }},
                                           DefaultCase{"WaveKeepsItsKind", kWaveTool,
                                                       [](ToolCtrlr& c) {
                                                         controllerAs<WaveToolCtrlr>(c).set_transform(3);
                                                         // 7 is stored as typed, and the load must bring it
                                                         // back to 1 while the kind stays 3.
                                                         double cycle = 7;
                                                         controllerAs<WaveToolCtrlr>(c).set_cycle(&cycle);
                                                       },
                                                       [](ToolCtrlr& c) {
                                                         EXPECT_EQ(controllerAs<WaveToolCtrlr>(c).record().transform, 3);
                                                         EXPECT_EQ(controllerAs<WaveToolCtrlr>(c).record().cycle, 1);
                                                       }},
                                           DefaultCase{"LensKeepsItsKind", kLensTool,
                                                       [](ToolCtrlr& c) { controllerAs<LensToolCtrlr>(c).set_transform(2); },
                                                       [](ToolCtrlr& c) {
                                                         EXPECT_EQ(controllerAs<LensToolCtrlr>(c).record().transform, 2);
                                                       }},
                                           DefaultCase{"CraftIncrementalMoveTracesFreely", kCraftTool,
                                                       [](ToolCtrlr& c) { controllerAs<CraftToolCtrlr>(c).set_transform(1); },
                                                       [](ToolCtrlr& c) {
                                                         EXPECT_EQ(controllerAs<CraftToolCtrlr>(c).record().transform, 1);
                                                         // With kind 1 kept, the default trace kind must be
                                                         // 0; the Broom case below expects 1, so this default
                                                         // is not the same for every tool.
                                                         EXPECT_EQ(controllerAs<CraftToolCtrlr>(c).record().traceKind, 0);
                                                       }},
                                           DefaultCase{"RoughTakesTheBlocksStyle", kRoughTool,
                                                       [](ToolCtrlr& c) {
                                                         // Style 1 is overwritten with 0, so for this tool
                                                         // the style counts as an ordinary value, not as the
                                                         // kind to keep.
                                                         controllerAs<RoughToolCtrlr>(c).set_roughStyle(1);
                                                         long steps = 30;
                                                         controllerAs<RoughToolCtrlr>(c).set_traceStep(steps);
                                                       },
                                                       [](ToolCtrlr& c) {
                                                         EXPECT_EQ(controllerAs<RoughToolCtrlr>(c).record().roughStyle, 0);
                                                         EXPECT_EQ(controllerAs<RoughToolCtrlr>(c).record().traceStep, 4);
                                                       }},
                                           DefaultCase{"BroomTakesTheBlocksKind", kBroomTool,
                                                       [](ToolCtrlr& c) {
                                                         // Both values differ from the defaults: kind 1 must
                                                         // become 0 and trace kind 5 must become 1.
                                                         controllerAs<BroomToolCtrlr>(c).set_transform(1);
                                                         controllerAs<BroomToolCtrlr>(c).set_traceKind(5);
                                                       },
                                                       [](ToolCtrlr& c) {
                                                         EXPECT_EQ(controllerAs<BroomToolCtrlr>(c).record().transform, 0);
                                                         EXPECT_EQ(controllerAs<BroomToolCtrlr>(c).record().traceKind, 1);
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A user preset written elsewhere, every value outside what the setters allow.
struct OutsideCase {
  const char* tool;
  const char* file;
  // The body of one preset: a tag, a tab, the value and a carriage return for each entry. Pairs
  // are written with a comma, as in the Lens row. Values are in the record's unit, so a margin of
  // 99 means 9900 percent.
  const char* lines;
  void (*check)(ToolCtrlr&);
};

class PresetFromOutside : public ToolCtrlrTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(PresetFromOutside, IsHeldToTheSettersRanges) {
  const OutsideCase& c = GetParam();
  const std::string path = (plugin.userSettings() / c.file).string();
  // The new block goes after whatever the file already holds, and before the tool is selected, so
  // the controller finds it whenever it reads the file.
  writeFile(path, readFile(path) + block("Far", c.lines));
  ToolCtrlr& controller = select(c.tool);
  // 0 is the first user preset, here the appended "Far". The load must succeed: values out of
  // range are corrected, not refused.
  ASSERT_EQ(load(controller, 0), kNoErr);
  c.check(controller);
}

// The limits are those of the setters, but in the record's unit. Numbers move to the nearest
// limit, while an unknown kind falls back to a fixed choice.
INSTANTIATE_TEST_SUITE_P(
    Tools, PresetFromOutside,
    ::testing::Values(OutsideCase{kWarpTool, "KALDORIX4_PST_WarpTool.txt",
                                  "A\t40\rB\t99.000000\rC\t1\rD\t1\rE\t9\rF\t0.200000\rG\t-3.000000\r",
                                  [](ToolCtrlr& c) {
                                    const WarpToolParams& r = controllerAs<WarpToolCtrlr>(c).record();
                                    // 40 is no known kind. It becomes 0 and not the highest kind,
                                    // because the nearest number would be an unrelated choice.
                                    EXPECT_EQ(r.transform, 0);
                                    // 99 is held to 40, the ratio that the margin setter stores
                                    // for its limit of 4000 percent.
                                    EXPECT_EQ(r.marginRatio, 40);
                                    // The trace kind 9 falls back to 1 here, while Roughening
                                    // falls back to 0 for its own.
                                    EXPECT_EQ(r.traceKind, 1);
                                    EXPECT_EQ(r.traceLeave, 1);
                                    // The file's -3.000000 is raised to one step, just as the
                                    // setter does with 0 or a negative count.
                                    EXPECT_EQ(r.traceStep, 1);
                                  }},
                      OutsideCase{kLensTool, "KALDORIX4_PST_LensTool.txt",
                                  "A\t2\rB\t-5.000000\rC\t0.100000\rD\t9999.000000\rE\t-4\rF\t2.000000,-1.000000\r"
                                  "H\t0.000000,90000.000000\rL\t5000.000000\r",
                                  [](ToolCtrlr& c) {
                                    const LensToolParams& r = controllerAs<LensToolCtrlr>(c).record();
                                    // -5 is held to -1, the stored form of the setter's -100
                                    // percent; the lupe amount 0.1 likewise rises to 1, its 100
                                    // percent.
                                    EXPECT_EQ(r.fishEyeAmount, -1);
                                    EXPECT_EQ(r.lupeAmount, 1);
                                    // 9999 is in radians and is held to 200 * kPi, about 628.3.
                                    // The expected value is narrowed to AIReal first, so both
                                    // sides carry the same rounding.
                                    EXPECT_FLOAT_EQ(r.twirlAmount, static_cast<AIReal>(200 * kPi));
                                    EXPECT_EQ(r.twirlCycle, 1);
                                    // The two halves of a pair are held separately: 2 drops to 1
                                    // and -1 rises to 0.
                                    EXPECT_EQ(r.opticalAmount.h, 1);
                                    EXPECT_EQ(r.opticalAmount.v, 0);
                                    // A width of 0 becomes 1 point and a height of 90000 becomes
                                    // 40000, the limits of the area setters.
                                    EXPECT_EQ(r.areaSize.h, 1);
                                    EXPECT_EQ(r.areaSize.v, 40000);
                                    EXPECT_EQ(r.traceStep, 4000);
                                  }},
                      OutsideCase{kRoughTool, "KALDORIX4_PST_RoughTool.txt", "A\t7\rB\t0.000000\rE\t6\r",
                                  [](ToolCtrlr& c) {
                                    const RoughToolParams& r = controllerAs<RoughToolCtrlr>(c).record();
                                    // The unknown style 7 and trace kind 6 both fall back to 0,
                                    // while the radius, being a length, rises from 0 to its limit
                                    // of 1.
                                    EXPECT_EQ(r.roughStyle, 0);
                                    EXPECT_EQ(r.radius, 1);
                                    EXPECT_EQ(r.traceKind, 0);
                                  }}));

}  // namespace
