// The Live Neon panel as a person uses it: each control shows what the Neon
// controller kept of the typed value, the step and shadow controls follow
// their switches while the luster's never turn off, and a preset load ends an
// edit in progress.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "UiTest.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/PresetTestSupport.h"
#include "livegroups/neon/NeonPGCtrlr.h"
#include "ui/KALDORIX5_NeonPGViewController.h"
#include "ui/TvLmKdX5TextField.h"

namespace {


class NeonPanel : public UiTest {
 protected:
  // Nothing resets the record here, so the tests work from the settings the panel opens with;
  // where the starting state of a switch matters, a test has to read it or set it.
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
    ASSERT_EQ(plugin.host.chooseMenuItem("Live Neon"), kNoErr);
    ASSERT_NE(controller(), nullptr);
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  // Null unless the open panel's controller is the Neon one, so SetUp stops the test before
  // record() can dereference it.
  NeonPGCtrlr* controller() { return dynamic_cast<NeonPGCtrlr*>(gPlugin->pgCtrlr); }
  // Refers to the live record; a test that writes here must call sendParamsToUI before it looks at
  // the controls.
  NeonPGParams& record() { return *controller()->record(); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<TvLmKdX5TextField>(field).stringValue(); }
  // Reads the knob's position, which can differ from the value kept, since a slider stops at its
  // own end.
  double slider(const std::string& name) { return control<appkit::Slider>(name).doubleValue(); }
  // Types into the field and commits with Return.
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  void click(const std::string& button) { ASSERT_TRUE(control<appkit::Button>(button).click()) << button; }
  // Picks by item index, which is also the value stored in stepStyle. Item 3 enables the step
  // controls and item 1 disables them.
  void choose(long stepStyle) { ASSERT_TRUE(control<appkit::PopUpButton>("stepStyle").choose(stepStyle)); }
  bool enabled(const std::string& name) { return control<appkit::Control>(name).isEnabled(); }
};

struct NeonTyped {
  const char* field;
  const char* typed;
  // What the field reads after the commit: the clamped value, in panel units and with its unit
  // where the field has one.
  const char* shown;
  double NeonPGParams::*real;  // the field it lands in
  // One of the two member pointers is set and the other null, depending on whether the field is a
  // real number or a count. The test looks at real first and otherwise relies on this one.
  int32_t NeonPGParams::*count;
  // In record units: percentages are stored as fractions, so 150 is shown as 100 and stored as
  // 1.0, and angles are stored in radians.
  double stored;
};

void PrintTo(const NeonTyped& c, std::ostream* os) { *os << c.field << " " << c.typed; }

class NeonPanelTyping : public NeonPanel, public ::testing::WithParamInterface<NeonTyped> {};

TEST_P(NeonPanelTyping, ShowsAndStoresTheValueItsSetterKept) {
  const NeonTyped& c = GetParam();
  // Style 3 and the shadow switch enable the step and shadow fields, which could not be typed into
  // otherwise. The single click counts on the shadow being off when the panel opens.
  choose(3);
  click("shadow_f");
  enter(c.field, c.typed);
  EXPECT_EQ(text(c.field), c.shown);
  // Reals get a small tolerance because of the conversion from percent or degrees; counts are
  // compared exactly.
  if (c.real) {
    EXPECT_NEAR(record().*c.real, c.stored, 1e-9);
  } else
    EXPECT_EQ(record().*c.count, c.stored);
}

// The rows push each setter past a limit or through a conversion. "2147483648" is one more than a
// 32-bit integer holds and must end at the upper limit of 1000, not wrap to a negative number and
// end at 2. "1 in" becomes 72 points.
INSTANTIATE_TEST_SUITE_P(
    Fields, NeonPanelTyping,
    ::testing::Values(NeonTyped{"trackNum", "0", "1", nullptr, &NeonPGParams::trackNum, 1},
                      NeonTyped{"trackNum", "5000", "1000", nullptr, &NeonPGParams::trackNum, 1000},
                      NeonTyped{"step", "0", "2", nullptr, &NeonPGParams::step, 2},
                      NeonTyped{"step", "1", "2", nullptr, &NeonPGParams::step, 2},
                      NeonTyped{"step", "2147483648", "1000", nullptr, &NeonPGParams::step, 1000},
                      NeonTyped{"brightness", "150", "100", &NeonPGParams::brightness, nullptr, 1.0},
                      NeonTyped{"contrast", "1200", "1000", &NeonPGParams::contrast, nullptr, 10.0},
                      NeonTyped{"contrast", "-3", "0", &NeonPGParams::contrast, nullptr, 0},
                      NeonTyped{"offset", "4500", "4000", &NeonPGParams::offset, nullptr, 40},
                      NeonTyped{"angle", "200", "180", &NeonPGParams::angle, nullptr, std::numbers::pi},
                      NeonTyped{"lusterRatio", "500", "400", &NeonPGParams::lusterRatio, nullptr, 4.0},
                      NeonTyped{"lusterBrightness", "-120", "-100", &NeonPGParams::lusterBrightness, nullptr, -1.0},
                      NeonTyped{"lusterContrast", "101", "100", &NeonPGParams::lusterContrast, nullptr, 1.0},
                      NeonTyped{"shadow", "101", "100", &NeonPGParams::shadow, nullptr, 1.0},
                      NeonTyped{"shadowOffset", "1 in", "72 pt", &NeonPGParams::shadowOffset, nullptr, 72},
                      NeonTyped{"shadowAngle", "-190", "-180", &NeonPGParams::shadowAngle, nullptr, -std::numbers::pi}),
    [](const auto& info) {
      std::string name = std::string(info.param.field) + "_" + info.param.typed;
      // Test names cannot hold spaces or signs, so "-3" for the contrast turns into "contrast__3".
      // The cast to unsigned char matters because isalnum is undefined for negative char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      // The index keeps names apart that become equal once their signs are replaced; the typed "0"
      // for the step gives "step_0_2".
      return name + "_" + std::to_string(info.index);
    });

// The field accepts up to 1000 while the slider ends at 100, so 500 is stored as 5 with the knob
// at its end. Dragging the knob afterwards takes over again and rounds 42.6 to 43.
TEST_F(NeonPanel, ContrastGoesPastItsSliderWhichStopsAtItsEnd) {
  enter("contrast", "500");
  EXPECT_EQ(text("contrast"), "500");
  EXPECT_EQ(slider("contrastSlider"), 100);
  EXPECT_DOUBLE_EQ(record().contrast, 5);
  ASSERT_TRUE(control<appkit::Slider>("contrastSlider").dragTo(42.6));
  EXPECT_EQ(text("contrast"), "43");
}

// The neon and its luster have separate minimum, middle and maximum buttons, for -1, 0 and 1.
// Setting one brightness to its maximum and the other to its minimum would expose a button wired
// to the wrong field, and the last check shows that the middle button leaves the first one alone.
TEST_F(NeonPanel, EachSetOfArcButtonsSetsItsOwnArc) {
  click("brightMaxBtn");
  click("lusterBrightnessMinBtn");
  EXPECT_EQ(record().brightness, 1);
  EXPECT_EQ(record().lusterBrightness, -1);
  EXPECT_EQ(slider("brightnessSlider"), 100);
  EXPECT_EQ(slider("lusterBrightnessSlider"), -100);
  EXPECT_EQ(text("lusterBrightness"), "-100");
  click("lusterBrightnessMidBtn");
  EXPECT_EQ(record().lusterBrightness, 0);
  EXPECT_EQ(record().brightness, 1);
}

TEST_F(NeonPanel, StepsFollowTheStyleShadowFollowsItsSwitchAndTheLusterIsNeverDisabled) {
  choose(3);
  EXPECT_TRUE(enabled("step"));
  choose(1);
  for (const char* c : {"step", "stepStepper", "stepLabel"}) EXPECT_FALSE(enabled(c)) << c;

  const char* shadowGroup[] = {"shadowLabel",  "shadow",           "shadowStepper",      "shadowReverse_f",
                               "shadowOffsetLabel", "shadowOffset", "shadowOffsetStepper", "shadowAngleLabel",
                               "shadowAngle", "shadowAngleStepper", "shadowAngleSlider"};
  const char* lusterGroup[] = {"lusterRatio", "lusterBrightness", "lusterBrightnessSlider", "lusterBrightnessMinBtn",
                               "lusterContrast", "lusterContrastSlider"};
  // Brings the switch to off whatever the panel opened with, so that the click after the loop is
  // certain to turn it on.
  if (control<appkit::Button>("shadow_f").isOn()) click("shadow_f");
  for (const char* c : shadowGroup) EXPECT_FALSE(enabled(c)) << c;
  click("shadow_f");
  for (const char* c : shadowGroup) EXPECT_TRUE(enabled(c)) << c;
  click("shadowReverse_f");
  EXPECT_EQ(record().shadowReverse_f, 1);

  // Read and not assumed, so the expected value after one click is simply the opposite. The second
  // click restores it.
  const bool luster = control<appkit::Button>("luster_f").isOn();
  click("luster_f");
  EXPECT_EQ(record().luster_f, luster ? 0 : 1);
  click("luster_f");
  for (const char* c : lusterGroup) EXPECT_TRUE(enabled(c)) << c;
}

// Every field gets a value unlike its neighbours', so a control reading the wrong field shows up.
// The record is in fractions, radians and points: -0.25 must read "-25", pi / 4 must read "45",
// and 36 must read "36 pt".
TEST_F(NeonPanel, ReloadsEveryControlFromTheRecord) {
  NeonPGParams& r = record();
  r.trackNum = 4;
  r.brightness = -0.25;
  r.contrast = 3;
  // Style 3 is needed for the step field to be enabled after the reload.
  r.stepStyle = 3;
  r.step = 9;
  r.offset = 1.5;
  r.angle = std::numbers::pi / 4;
  r.luster_f = 0;
  r.lusterRatio = 2;
  r.lusterBrightness = 0.5;
  r.lusterContrast = 0.75;
  r.shadow_f = 1;
  r.shadow = 0.3;
  r.shadowReverse_f = 1;
  r.shadowOffset = 36;
  r.shadowAngle = -std::numbers::pi / 2;
  r.autoStrokeStyle_f = 0;
  controller()->sendParamsToUI(kSendSelectedObject);
  EXPECT_EQ(text("trackNum"), "4");
  EXPECT_EQ(text("brightness"), "-25");
  EXPECT_EQ(slider("brightnessSlider"), -25);
  EXPECT_EQ(text("contrast"), "300");
  // The contrast of 300 lies beyond the slider, which stays at 100 while the field shows the full
  // value.
  EXPECT_EQ(slider("contrastSlider"), 100);
  EXPECT_EQ(control<appkit::PopUpButton>("stepStyle").indexOfSelectedItem(), 3);
  EXPECT_TRUE(enabled("step"));
  EXPECT_EQ(text("step"), "9");
  EXPECT_EQ(text("offset"), "150");
  EXPECT_EQ(text("angle"), "45");
  EXPECT_FALSE(control<appkit::Button>("luster_f").isOn());
  EXPECT_EQ(text("lusterRatio"), "200");
  EXPECT_EQ(text("lusterBrightness"), "50");
  EXPECT_EQ(slider("lusterContrastSlider"), 75);
  EXPECT_TRUE(control<appkit::Button>("shadowReverse_f").isOn());
  EXPECT_EQ(text("shadow"), "30");
  EXPECT_EQ(text("shadowOffset"), "36 pt");
  EXPECT_EQ(text("shadowAngle"), "-90");
  EXPECT_FALSE(control<appkit::Button>("autoStrokeStyle_f").isOn());
}

// No Return is pressed after typing, so the edit is still open when each message arrives. A
// selection refresh can come while the person types and must not take the field away; a preset
// replaces the values, so the edit has to end.
TEST_F(NeonPanel, APresetLoadEndsAnEditInProgressAndASelectionRefreshDoesNot) {
  ASSERT_TRUE(control<TvLmKdX5TextField>("lusterRatio").type("7"));
  controller()->sendParamsToUI(kSendSelectedObject);
  EXPECT_TRUE(control<TvLmKdX5TextField>("lusterRatio").isEditing());
  controller()->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_FALSE(control<TvLmKdX5TextField>("lusterRatio").isEditing());
}

TEST_F(NeonPanel, TheValuesAreKeptAsTheLastSettingForTheNextNeonPanel) {
  enter("trackNum", "3");
  // Opening another effect's panel is what closes the Neon one and writes its values out, so the
  // file is read only after this.
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Circle"), kNoErr);
  const std::string file = readFile(plugin.userSettings() / "KALDORIX4_PST_Neon.txt");
  // The value is searched for from this heading on, so that the same line in an earlier preset
  // cannot satisfy the check. The closing \r keeps "3" from matching the start of a longer number
  // such as 30.
  const size_t last = file.find("$\tLast Setting\r");
  ASSERT_NE(last, std::string::npos) << file;
  EXPECT_NE(file.find("A\t3\r", last), std::string::npos) << file;
  // Overwrites the value in memory, so the 3 shown after reopening must come from the saved
  // setting and not from a record that was merely left alone.
  gNeoGpp->trackNum = 1;
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Neon"), kNoErr);
  EXPECT_EQ(text("trackNum"), "3");
}

}  // namespace
