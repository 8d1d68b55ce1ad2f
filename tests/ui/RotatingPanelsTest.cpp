// The Reflections, Circle, Explosion and Galaxy panels as a person uses them:
// each field shows what its setter kept, Circle's datum picker sends row x 3 +
// column, and Reflections enables only what its reflector uses.
#include <string>

#include "UiTest.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "livegroups/circle/CirclePGCtrlr.h"
#include "livegroups/reflections/ReflectionsPGLimits.h"
#include "ui/TvLmKdX5TextField.h"

namespace {

// Checks four live-effect panels by driving them through the host, from menu choice to the text
// left in a field. The fixture opens a document, picks an effect by its menu item and finds
// controls in the panel by identifier. One table of typed and shown values covers the clamping, a
// second covers which fields a reflector enables, and a single test covers the datum picker. A
// panel has to be shown before a control can be looked up, because the lookups go through the
// plug-in's current live-effect panel.
class RotatingPanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
  }
  // Quitting is checked after every test, so a shutdown error fails the test whose panel was left
  // open.
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  // A fatal assertion inside a helper leaves only the helper, so the test body still runs on after
  // a failed show.
  void show(const std::string& effect) { ASSERT_EQ(plugin.host.chooseMenuItem(effect), kNoErr); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<TvLmKdX5TextField>(field).stringValue(); }
  // Typing alone leaves the edit in progress; the Return key ends it and hands the text to the
  // setter.
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  bool enabled(const std::string& field) { return control<TvLmKdX5TextField>(field).isEnabled(); }
};

struct RotatingTyped {
  const char* effect;
  const char* field;
  const char* typed;
  const char* shown;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of its type for
// failures to print the case readably.
void PrintTo(const RotatingTyped& c, std::ostream* os) { *os << c.effect << " " << c.field << " " << c.typed; }

class RotatingPanelTyping : public RotatingPanel, public ::testing::WithParamInterface<RotatingTyped> {};

TEST_P(RotatingPanelTyping, ShowsWhatTheSetterKept) {
  show(GetParam().effect);
  enter(GetParam().field, GetParam().typed);
  EXPECT_EQ(text(GetParam().field), GetParam().shown);
}

// Limits belong to the effect, not to the field's name: 2000 in hrzOffset stays 2000 pt in Circle
// but becomes 1000 pt in Reflections. Likewise copyNum has a minimum of 2 in Circle and 1 in
// Explosion. Cases are named by position, so inserting one renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Fields, RotatingPanelTyping,
    ::testing::Values(RotatingTyped{"Live Circle", "copyNum", "1", "2"}, RotatingTyped{"Live Circle", "copyNum", "5000", "4000"},
                      RotatingTyped{"Live Circle", "ovalRatio", "0", "1"},
                      RotatingTyped{"Live Circle", "hrzOffset", "2000", "2000 pt"},
                      RotatingTyped{"Live Reflections", "hrzOffset", "2000", "1000 pt"},
                      RotatingTyped{"Live Explosion", "copyNum", "0", "1"}, RotatingTyped{"Live Explosion", "rndAngle", "400", "360"},
                      RotatingTyped{"Live Explosion", "rndAngle", "-10", "0"}, RotatingTyped{"Live Explosion", "opacity", "120", "100"},
                      RotatingTyped{"Live Galaxy", "countPerRound", "5000", "4000"},
                      RotatingTyped{"Live Galaxy", "rndAngle", "400", "360"},
                      RotatingTyped{"Live Galaxy", "minRadius", "-5000", "-4000 pt"},
                      RotatingTyped{"Live Galaxy", "maxRadiusRange", "-1", "0 pt"},
                      RotatingTyped{"Live Galaxy", "segmentNum", "0", "1"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(RotatingPanel, CirclesDatumPickerSendsRowTimesThreePlusColumn) {
  show("Live Circle");
  // The reference is to the controller's own record, so the check after the click reads the new
  // value. The cast throws if another effect's controller is current.
  auto& record = *dynamic_cast<CirclePGCtrlr&>(*gPlugin->pgCtrlr).record();
  auto& origin = control<appkit::Matrix>("origin");
  EXPECT_EQ(origin.selectedRow(), 1);
  EXPECT_EQ(origin.selectedColumn(), 1) << "the stored Center";
  ASSERT_TRUE(origin.clickCell(2, 2));
  // Row 2, column 2 gives 2 x 3 + 2 = 8; the centre cell would give 1 x 3 + 1 = 4.
  EXPECT_EQ(record.originIndex, 8);
  EXPECT_EQ(origin.cellAtRow(0, 1).title, "Upper Center");
}

struct Enabling {
  long reflector;
  bool hrz, vrt, total;
};

class ReflectionsEnabling : public RotatingPanel, public ::testing::WithParamInterface<Enabling> {};

TEST_P(ReflectionsEnabling, FollowsTheReflector) {
  show("Live Reflections");
  auto& style = control<appkit::PopUpButton>("axisStyle");
  // The reflector constant itself is passed as the item to choose, so the menu and the constants
  // must agree.
  ASSERT_TRUE(style.choose(GetParam().reflector));
  EXPECT_EQ(enabled("hrzOffset"), GetParam().hrz);
  EXPECT_EQ(enabled("vrtOffset"), GetParam().vrt);
  EXPECT_EQ(enabled("axisNum"), GetParam().total);
  EXPECT_EQ(control<appkit::Stepper>("axisNumStepper").isEnabled(), GetParam().total);
}

// A horizontal reflector uses the vertical offset and a vertical one the horizontal offset, so the
// first two rows look crossed. Only the radial reflector also enables the axis count and its
// stepper.
INSTANTIATE_TEST_SUITE_P(Reflectors, ReflectionsEnabling,
                         ::testing::Values(Enabling{kReflectHorizontal, false, true, false},
                                           Enabling{kReflectVertical, true, false, false},
                                           Enabling{kReflectBoth, true, true, false},
                                           Enabling{kReflectRadial, true, true, true}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
