// The six tool controllers' setters as the panels call them: each value is
// held to its range in place (the panel shows what was kept) and stored in
// the record's unit; kinds and switches are stored as given; turning the trace
// on warns every time.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ToolCtrlrTest.h"
#include "core/Angles.h"
#include "tools/broom/BroomToolCtrlr.h"
#include "tools/craft/CraftToolCtrlr.h"
#include "tools/lens/LensToolCtrlr.h"
#include "tools/rough/RoughToolCtrlr.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

// Checks the setters through tables of cases run against a live plug-in. A row pairs a tool's name
// with a plain function; the test selects the tool, which creates its controller, and hands that
// controller to the function. The function casts it to the concrete controller, calls one setter
// and reads the matching field back from the controller's record, so the comparison covers both
// what the panel gets back and what was stored. Alerts collect in the fixture's host during a
// test, so the trace tests read them only after the setters have run.
constexpr const char* kCaution =
    "Depending on target of Trace or the number of steps, a large number of paths will be created.\n"
    "Please be extra cautious when used.";

template <class C>
C& as(ToolCtrlr& controller) {
  // A reference cast throws std::bad_cast on a mismatch, so a row that pairs a tool with another
  // tool's setter fails at once instead of reading the wrong record.
  return dynamic_cast<C&>(controller);
}

// Calls a number setter with value (changed in place) and answers the record's field.
using NumberSetter = double (*)(ToolCtrlr&, double& value);

// The step setter takes a long by reference, so the value goes through a local and is copied back
// afterwards. Typed 0 becomes count 0, the setter raises it to 1, and both value and the record
// end at 1. The cast drops any fraction, so rows for this function use whole numbers.
template <class C>
double steps(ToolCtrlr& controller, double& value) {
  long count = static_cast<long>(value);
  as<C>(controller).set_traceStep(count);
  value = static_cast<double>(count);
  return as<C>(controller).record().traceStep;
}

struct NumberCase {
  const char* name;
  const char* tool;
  NumberSetter set;
  double typed;
  // What the caller's variable must hold afterwards, still in the panel's unit. For the margin,
  // 5000 typed is shown as 4000 but stored as 40.
  double shown;
  double stored;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberSetters : public ToolCtrlrTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberSetters, HoldTheValueInPlaceAndStoreItInTheRecordsUnit) {
  const NumberCase& c = GetParam();
  double value = c.typed;
  // The setter changes value through the reference, so this call has to come before the check of
  // what is shown.
  const double stored = c.set(select(c.tool), value);
  EXPECT_DOUBLE_EQ(value, c.shown);
  // The tolerance grows with the expected value but never drops below 1e-5, so an expected 0 still
  // has some room. For 200 * kPi, about 628.3185, it is about 0.0063, which absorbs
  // single-precision rounding.
  EXPECT_NEAR(stored, c.stored, 1e-5 * std::max(1.0, std::fabs(c.stored)));
}

// Percent in the panel, a plain ratio in the record: 250 is stored as 2.5, and the range 0 to 4000
// becomes 0 to 40.
double margin(ToolCtrlr& c, double& v) {
  as<WarpToolCtrlr>(c).set_marginRatio(&v);
  return as<WarpToolCtrlr>(c).record().marginRatio;
}
// The cycle has the same unit in the panel and the record, so only the range matters: 0.05 rises
// to 0.1 and 4000.5 drops to 4000.
double cycle(ToolCtrlr& c, double& v) {
  as<WaveToolCtrlr>(c).set_cycle(&v);
  return as<WaveToolCtrlr>(c).record().cycle;
}
// A signed percentage, held between -100 and 100 and stored divided by 100, so -150 is shown as
// -100 and stored as -1.
double fishEye(ToolCtrlr& c, double& v) {
  as<LensToolCtrlr>(c).set_fishEyeAmount(&v);
  return as<LensToolCtrlr>(c).record().fishEyeAmount;
}
// Its lowest value is 100 percent, not 0: typing 50 shows 100 and stores 1.
double lupe(ToolCtrlr& c, double& v) {
  as<LensToolCtrlr>(c).set_lupeAmount(&v);
  return as<LensToolCtrlr>(c).record().lupeAmount;
}
// Degrees in the panel, radians in the record. 40000 is first held to 36000, a hundred turns, and
// then stored as 36000 / 180 * kPi = 200 * kPi; the lower limit is the same with a minus sign.
double twirl(ToolCtrlr& c, double& v) {
  as<LensToolCtrlr>(c).set_twirlAmount(&v);
  return as<LensToolCtrlr>(c).record().twirlAmount;
}
// Another whole-number setter that takes a long by reference, so the held count is copied back by
// hand; 70000 comes back as 4000 and -3 as 1.
double twirlCycle(ToolCtrlr& c, double& v) {
  long count = static_cast<long>(v);
  as<LensToolCtrlr>(c).set_twirlCycle(count);
  v = static_cast<double>(count);
  return as<LensToolCtrlr>(c).record().twirlCycle;
}
// Width and height of the optical amount are separate setters on one pair. Both rows use percent
// with limits 0 and 100, stored as 0 to 1.
double opticalH(ToolCtrlr& c, double& v) {
  as<LensToolCtrlr>(c).set_opticalAmountH(&v);
  return as<LensToolCtrlr>(c).record().opticalAmount.h;
}
double opticalV(ToolCtrlr& c, double& v) {
  as<LensToolCtrlr>(c).set_opticalAmountV(&v);
  return as<LensToolCtrlr>(c).record().opticalAmount.v;
}

// Rows lie below, above or inside a range, so both the limit and the unit conversion are
// exercised. The first member of a row becomes part of the test's name, so it must be unique
// within the suite and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberSetters,
    ::testing::Values(NumberCase{"MarginBelow", kWarpTool, margin, -5, 0, 0},
                      NumberCase{"MarginAbove", kWarpTool, margin, 5000, 4000, 40},
                      NumberCase{"MarginInside", kWarpTool, margin, 250, 250, 2.5},
                      NumberCase{"CycleBelow", kWaveTool, cycle, 0.05, 0.1, 0.1},
                      NumberCase{"CycleAbove", kWaveTool, cycle, 4000.5, 4000, 4000},
                      NumberCase{"FishEyeBelow", kLensTool, fishEye, -150, -100, -1},
                      NumberCase{"FishEyeAbove", kLensTool, fishEye, 101, 100, 1},
                      NumberCase{"LupeBelow", kLensTool, lupe, 50, 100, 1},
                      NumberCase{"LupeAbove", kLensTool, lupe, 50000, 40000, 400},
                      NumberCase{"TwirlAbove", kLensTool, twirl, 40000, 36000, 200 * kPi},
                      NumberCase{"TwirlBelow", kLensTool, twirl, -36001, -36000, -200 * kPi},
                      NumberCase{"TwirlInside", kLensTool, twirl, 90, 90, kPi / 2},
                      NumberCase{"TwirlCycleBelow", kLensTool, twirlCycle, -3, 1, 1},
                      NumberCase{"TwirlCycleAbove", kLensTool, twirlCycle, 70000, 4000, 4000},
                      NumberCase{"OpticalHBelow", kLensTool, opticalH, -1, 0, 0},
                      NumberCase{"OpticalVAbove", kLensTool, opticalV, 150, 100, 1},
                      NumberCase{"WarpStepsZero", kWarpTool, steps<WarpToolCtrlr>, 0, 1, 1},
                      NumberCase{"WaveStepsAbove", kWaveTool, steps<WaveToolCtrlr>, 4001, 4000, 4000},
                      NumberCase{"LensStepsNegative", kLensTool, steps<LensToolCtrlr>, -7, 1, 1},
                      NumberCase{"CraftStepsInside", kCraftTool, steps<CraftToolCtrlr>, 12, 12, 12},
                      NumberCase{"RoughStepsZero", kRoughTool, steps<RoughToolCtrlr>, 0, 1, 1},
                      NumberCase{"BroomStepsAbove", kBroomTool, steps<BroomToolCtrlr>, 4001, 4000, 4000}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls a length setter with the typed text and answers the record's field.
using TextSetter = double (*)(ToolCtrlr&, const std::string& text, std::string& out);

struct TextCase {
  const char* name;
  const char* tool;
  TextSetter set;
  // Text as typed in the panel. A number without a unit counts in the document's ruler units,
  // which are points here, so "12" means 12 pt.
  const char* typed;
  const char* shown;
  // The record keeps lengths in points whatever unit was typed: "0.25 in" is stored as 0.25 * 72 =
  // 18.
  double stored;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class LengthSetters : public ToolCtrlrTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LengthSetters, ReadUnitsHoldTheLengthAndShowItAsRulerText) {
  const TextCase& c = GetParam();
  std::string shown;
  // shown starts empty and is filled by the setter, so the text check fails if the setter gives
  // nothing back.
  const double stored = c.set(select(c.tool), c.typed, shown);
  EXPECT_EQ(shown, c.shown);
  // An absolute tolerance is enough to cover the rounding in the table: 2 cm is 2 / 2.54 * 72 =
  // 56.69291 points, while the row says 56.6929.
  EXPECT_NEAR(stored, c.stored, 1e-3);
}

// The trace distance is held between 1 and 4000 points after conversion. "100 in" is 7200 points,
// so it is shown and stored as 4000.
template <class C>
double leave(ToolCtrlr& c, const std::string& text, std::string& out) {
  as<C>(c).set_traceLeave(text, 4, out);
  return as<C>(c).record().traceLeave;
}
// Text that is no number must not reach the record as 0 or as the lower limit: "wide" leaves 100,
// the radius a freshly selected Roughening tool also reports further down. A real "0" is raised to
// 1 instead.
template <class C>
double radius(ToolCtrlr& c, const std::string& text, std::string& out) {
  as<C>(c).set_radius(text, 4, out);
  return as<C>(c).record().radius;
}
double areaH(ToolCtrlr& c, const std::string& text, std::string& out) {
  as<LensToolCtrlr>(c).set_areaSizeH(text, 4, out);
  return as<LensToolCtrlr>(c).record().areaSize.h;
}
// The area may be ten times as long as the trace distance: 50000 is held to 40000 points, not to
// 4000.
double areaV(ToolCtrlr& c, const std::string& text, std::string& out) {
  as<LensToolCtrlr>(c).set_areaSizeV(text, 4, out);
  return as<LensToolCtrlr>(c).record().areaSize.v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthSetters,
    ::testing::Values(TextCase{"WarpLeaveBelow", kWarpTool, leave<WarpToolCtrlr>, "0.5", "1 pt", 1},
                      TextCase{"WaveLeaveAbove", kWaveTool, leave<WaveToolCtrlr>, "5000 pt", "4000 pt", 4000},
                      TextCase{"LensLeaveInches", kLensTool, leave<LensToolCtrlr>, "0.25 in", "18 pt", 18},
                      TextCase{"CraftLeave", kCraftTool, leave<CraftToolCtrlr>, "12", "12 pt", 12},
                      TextCase{"BroomLeaveAbove", kBroomTool, leave<BroomToolCtrlr>, "100 in", "4000 pt", 4000},
                      TextCase{"CraftRadiusCentimetres", kCraftTool, radius<CraftToolCtrlr>, "2 cm", "56.6929 pt",
                               56.6929},
                      TextCase{"RoughRadiusNotANumber", kRoughTool, radius<RoughToolCtrlr>, "wide", "100 pt", 100},
                      TextCase{"BroomRadiusZero", kBroomTool, radius<BroomToolCtrlr>, "0", "1 pt", 1},
                      TextCase{"LensAreaWidth", kLensTool, areaH, "1 in", "72 pt", 72},
                      TextCase{"LensAreaHeightAbove", kLensTool, areaV, "50000", "40000 pt", 40000}),
    [](const auto& info) { return std::string(info.param.name); });

// Applies a kind or switch setter and answers the field it should have set.
struct StoredCase {
  const char* name;
  const char* tool;
  // Takes no value, because the value is already built into the function as a template argument.
  double (*apply)(ToolCtrlr&);
  // A double holds the small integer kinds and switches exactly, so one column serves them all and
  // EXPECT_EQ needs no tolerance.
  double stored;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class ChoiceSetters : public ToolCtrlrTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(ChoiceSetters, StoreTheirArgumentUnchanged) {
  const StoredCase& c = GetParam();
  EXPECT_EQ(c.apply(select(c.tool)), c.stored);
  // Only the trace switch warns; a kind or another switch must be stored without an alert.
  EXPECT_TRUE(alerts().empty());
}

// Calls the setter with value and answers the field.
template <class C, auto setter, auto field, auto value>
double through(ToolCtrlr& controller) {
  // The setter, the field and the value are template arguments, so every combination is its own
  // ordinary function and fits the table's function pointer, which could not carry them at run
  // time.
  C& c = as<C>(controller);
  (c.*setter)(value);
  return static_cast<double>(c.record().*field);
}

// The value's type is deduced from the template argument, and a bare 21 would be an int. These
// constexpr helpers give it the exact type of a kind or a switch while keeping it usable as a
// template argument.
constexpr short asKind(short value) { return value; }
constexpr unsigned char asSwitch(unsigned char value) { return value; }

// The WarpKind row runs set_transform(21), reads transform from the record and compares 21 with
// 21. The perspective switch is set to 0 because Default Setting turns it on, so a 0 is more
// telling than a 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceSetters,
    ::testing::Values(
        StoredCase{"WarpKind", kWarpTool,
                   through<WarpToolCtrlr, &WarpToolCtrlr::set_transform, &WarpToolParams::transform, asKind(21)>, 21},
        StoredCase{
            "WarpPerspective", kWarpTool,
            through<WarpToolCtrlr, &WarpToolCtrlr::set_perspective_f, &WarpToolParams::perspective_f, asSwitch(0)>, 0},
        StoredCase{"WaveKind", kWaveTool,
                   through<WaveToolCtrlr, &WaveToolCtrlr::set_transform, &WaveToolParams::transform, asKind(4)>, 4},
        StoredCase{"WaveTraceKind", kWaveTool,
                   through<WaveToolCtrlr, &WaveToolCtrlr::set_traceKind, &WaveToolParams::traceKind, asKind(7)>, 7},
        StoredCase{"LensGroup", kLensTool,
                   through<LensToolCtrlr, &LensToolCtrlr::set_group_f, &LensToolParams::group_f, asSwitch(0)>, 0},
        StoredCase{"CraftResist", kCraftTool,
                   through<CraftToolCtrlr, &CraftToolCtrlr::set_resist, &CraftToolParams::resist, asKind(9)>, 9},
        StoredCase{"RoughStyle", kRoughTool,
                   through<RoughToolCtrlr, &RoughToolCtrlr::set_roughStyle, &RoughToolParams::roughStyle, asKind(1)>,
                   1},
        StoredCase{"RoughFreshSeeds", kRoughTool,
                   through<RoughToolCtrlr, &RoughToolCtrlr::set_traceChangeRndSeed_f,
                           &RoughToolParams::traceChangeRndSeed_f, asSwitch(1)>,
                   1},
        StoredCase{"RoughTraceKind", kRoughTool,
                   through<RoughToolCtrlr, &RoughToolCtrlr::set_traceKind, &RoughToolParams::traceKind, asKind(5)>, 5},
        StoredCase{"BroomKind", kBroomTool,
                   through<BroomToolCtrlr, &BroomToolCtrlr::set_transform, &BroomToolParams::transform, asKind(3)>, 3},
        StoredCase{"BroomGroup", kBroomTool,
                   through<BroomToolCtrlr, &BroomToolCtrlr::set_group_f, &BroomToolParams::group_f, asSwitch(0)>, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Turns the trace on twice and off once; answers the record's switch.
struct TraceCase {
  const char* tool;
  uint8_t (*switchTwiceThenOff)(ToolCtrlr&);
};

class TraceSwitch : public ToolCtrlrTest, public ::testing::WithParamInterface<TraceCase> {};

template <class C>
uint8_t onOnOff(ToolCtrlr& controller) {
  auto& c = as<C>(controller);
  // The order of the three calls matters: the second one arrives while the trace is already on, so
  // a setter that warned only on a change from off to on would leave one alert instead of two.
  c.set_trace_f(1);
  // The returned value shows only the final off, so the on state has to be checked here.
  EXPECT_EQ(c.record().trace_f, 1);
  c.set_trace_f(1);
  c.set_trace_f(0);
  return c.record().trace_f;
}

TEST_P(TraceSwitch, WarnsEachTimeItIsTurnedOnAndNeverWhenTurnedOff) {
  // Has to run before the alerts are read, since it is what produces them.
  EXPECT_EQ(GetParam().switchTwiceThenOff(select(GetParam().tool)), 0);
  // Comparing the whole list fixes the wording and the count: two alerts for two times on, and
  // none added by the final off.
  EXPECT_EQ(alerts(), (std::vector<std::string>{kCaution, kCaution}));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, TraceSwitch,
    ::testing::Values(TraceCase{kWarpTool, onOnOff<WarpToolCtrlr>}, TraceCase{kWaveTool, onOnOff<WaveToolCtrlr>},
                      TraceCase{kLensTool, onOnOff<LensToolCtrlr>}, TraceCase{kCraftTool, onOnOff<CraftToolCtrlr>},
                      TraceCase{kRoughTool, onOnOff<RoughToolCtrlr>}, TraceCase{kBroomTool, onOnOff<BroomToolCtrlr>}));

// Rows carry no name and the suite has no name generator, so GoogleTest numbers these tests 0 to 5
// in table order.
struct ValuesInfoCase {
  const char* tool;
  const char* text;
};

class CurrentValuesInfo : public ToolCtrlrTest, public ::testing::WithParamInterface<ValuesInfoCase> {};

// The area tools show their area in the document's units at precision 3.
TEST_P(CurrentValuesInfo, ShowsTheAreaOfTheAreaToolsAndNothingForWarpAndWave) {
  ToolCtrlr& controller = select(GetParam().tool);
  // Writes to the record directly, past the setters. 250.12345 tests the rounding to "250.123",
  // and 80 shows that a whole number gets no trailing zeros. Broom and Roughening match neither
  // cast and report their initial radius of 100.
  if (auto* lens = dynamic_cast<LensToolCtrlr*>(&controller)) lens->record().areaSize = {250.12345f, 80};
  if (auto* craft = dynamic_cast<CraftToolCtrlr*>(&controller)) craft->record().radius = 12.5;
  ai::UnicodeString text;
  EXPECT_EQ(controller.getCurrentValuesInfo(text), kNoErr);
  // For Warp and Wave the call still succeeds and leaves the text empty.
  EXPECT_EQ(text.as_UTF8(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Tools, CurrentValuesInfo,
                         ::testing::Values(ValuesInfoCase{kWarpTool, ""}, ValuesInfoCase{kWaveTool, ""},
                                           ValuesInfoCase{kLensTool, "250.123 pt,  80 pt"},
                                           ValuesInfoCase{kCraftTool, "12.5 pt"}, ValuesInfoCase{kRoughTool, "100 pt"},
                                           ValuesInfoCase{kBroomTool, "100 pt"}));

TEST_F(ToolCtrlrTest, TheValuesInfoFollowsTheDocumentsUnits) {
  // The units change before the tool is selected, and the host gets one idle in between, so the
  // text is read only after the plug-in has had its turn.
  ASSERT_EQ(plugin.host.document()->setRulerUnits(kMillimetersUnits), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  ai::UnicodeString text;
  ASSERT_EQ(select(kRoughTool).getCurrentValuesInfo(text), kNoErr);
  // The radius of 100 points is 100 / 72 * 25.4 = 35.2778 mm, rounded to three decimals. The
  // record itself stays in points; only the text follows the units.
  EXPECT_EQ(text.as_UTF8(), "35.278 mm");
}

}  // namespace
