// The Live Border panel as a person uses it: each control shows what the
// Border controller kept of the typed value, the controls that do not apply
// are disabled, and every change reaches the selected objects while Live
// Update is on.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "UiTest.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "core/ControllerMakers.h"
#include "core/PresetTestSupport.h"
#include "livegroups/border/BorderPGCtrlr.h"
#include "ui/KALDORIX5_BorderPGViewController.h"
#include "ui/TvLmKdX5TextField.h"

namespace {


// Border's controller, noting each time it stores the record in the selection.
class NotingBorderCtrlr : public BorderPGCtrlr {
 public:
  using BorderPGCtrlr::BorderPGCtrlr;
  // Counts the call and then does the real update, so the tests can tell how often a change was
  // sent on while the selection is still written as usual.
  AIErr updatePG() override {
    ++updates;
    return BorderPGCtrlr::updatePG();
  }
  int updates = 0;
};

PGCtrlr* makeNotingBorder(void* record) { return new NotingBorderCtrlr(static_cast<BorderPGParams*>(record)); }
// Only Border's slot is filled; the slots after it are null, so choosing Live Circle in these
// tests leaves the plug-in without a controller.
const PGCtrlrMaker kNotingMakers[kPGCount] = {nullptr, makeNotingBorder};

// Opens the real panel through the menu with the counting controller behind it. The tests then
// work the controls by their identifiers and compare three things: the text shown, the record and
// the number of updates.
class BorderPanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Has to come before the menu item is chosen, as that is when the plug-in makes the
    // controller.
    usePGCtrlrMakers(kNotingMakers);
    plugin.host.newDocument();
    ASSERT_EQ(plugin.host.chooseMenuItem("Live Border"), kNoErr);
    // Fails if the plug-in made no controller or one of another type. The helpers below use the
    // result without a check, and a fatal failure in SetUp keeps the test body from running.
    ASSERT_NE(controller(), nullptr);
  }
  void TearDown() override {
    usePGCtrlrMakers({});
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  // Looked up anew at each call, because choosing another effect replaces the controller.
  NotingBorderCtrlr* controller() { return dynamic_cast<NotingBorderCtrlr*>(gPlugin->pgCtrlr); }
  BorderPGParams& record() { return *controller()->record(); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<TvLmKdX5TextField>(field).stringValue(); }
  // Types into the field and commits with Return.
  void enter(const std::string& field, const std::string& typed) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  void click(const std::string& button) { ASSERT_TRUE(control<appkit::Button>(button).click()) << button; }
  // The menu position is stored as the step style, so choose(3) is the custom count.
  void choose(long stepStyle) { ASSERT_TRUE(control<appkit::PopUpButton>("stepStyle").choose(stepStyle)); }
  // The custom step count and the shadow in use, so that their fields can be typed into.
  void enableEverything() {
    choose(3);
    // A click toggles the switch, so it is clicked just when the shadow is off.
    if (!control<appkit::Button>("shadow_f").isOn()) click("shadow_f");
  }
};

// One typed value with the text and the stored number expected from it. The member pointer can
// name a double field only; the count is an integer, so null stands for step.
struct BorderTyped {
  const char* field;
  const char* typed;
  const char* shown;
  double BorderPGParams::*real;  // the field it lands in, or null for the count
  double stored;
};

// Lets GoogleTest name the field and the typed text when a case fails.
void PrintTo(const BorderTyped& c, std::ostream* os) { *os << c.field << " " << c.typed; }

class BorderPanelTyping : public BorderPanel, public ::testing::WithParamInterface<BorderTyped> {};

TEST_P(BorderPanelTyping, ShowsAndStoresTheValueItsSetterKept) {
  const BorderTyped& c = GetParam();
  // Must come before typing, since the count and the shadow fields are disabled otherwise.
  enableEverything();
  enter(c.field, c.typed);
  EXPECT_EQ(text(c.field), c.shown);
  if (c.real) {
    EXPECT_NEAR(record().*c.real, c.stored, 1e-9);
  } else
    EXPECT_EQ(record().step, c.stored);
}

// The cases cover values past each limit and a few within. Percentages are stored as fractions, so
// an offset of 4500 is cut to 4000 and kept as 40; angles are stored in radians, so 200 is cut to
// 180 and kept as pi. The count 2147483648 is one more than a 32-bit integer holds and has to end
// at 1000, not wrap round to a negative number and so to 1.
INSTANTIATE_TEST_SUITE_P(
    Fields, BorderPanelTyping,
    ::testing::Values(BorderTyped{"brightness", "150", "100", &BorderPGParams::brightness, 1.0},
                      BorderTyped{"brightness", "-100.5", "-100", &BorderPGParams::brightness, -1.0},
                      BorderTyped{"brightness", "12.5", "12.5", &BorderPGParams::brightness, 0.125},
                      BorderTyped{"step", "0", "1", nullptr, 1}, BorderTyped{"step", "-4", "1", nullptr, 1},
                      BorderTyped{"step", "2147483648", "1000", nullptr, 1000}, BorderTyped{"step", "17", "17", nullptr, 17},
                      BorderTyped{"offset", "-5", "0", &BorderPGParams::offset, 0},
                      BorderTyped{"offset", "4500", "4000", &BorderPGParams::offset, 40},
                      BorderTyped{"angle", "200", "180", &BorderPGParams::angle, std::numbers::pi},
                      BorderTyped{"angle", "-90", "-90", &BorderPGParams::angle, -std::numbers::pi / 2},
                      BorderTyped{"shadow", "101", "100", &BorderPGParams::shadow, 1.0},
                      BorderTyped{"shadow", "-1", "0", &BorderPGParams::shadow, 0},
                      BorderTyped{"shadowOffset", "5000", "4000 pt", &BorderPGParams::shadowOffset, 4000},
                      BorderTyped{"shadowOffset", "-3", "0 pt", &BorderPGParams::shadowOffset, 0},
                      BorderTyped{"shadowOffset", "1 in", "72 pt", &BorderPGParams::shadowOffset, 72},
                      BorderTyped{"shadowAngle", "-190", "-180", &BorderPGParams::shadowAngle, -std::numbers::pi}),
    [](const auto& info) {
      // Test names may hold just letters, digits and underscores, so the second case becomes
      // brightness__100_5_1. The index at the end keeps names apart even if two typed values turn
      // into the same text.
      std::string name = std::string(info.param.field) + "_" + info.param.typed;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name + "_" + std::to_string(info.index);
    });

TEST_F(BorderPanel, ALengthThatIsNoNumberKeepsTheOffsetAndShowsIt) {
  enableEverything();
  // A known length is set first, so that the text which is no number has something to fall back
  // to.
  enter("shadowOffset", "12");
  enter("shadowOffset", "twelve");
  EXPECT_EQ(record().shadowOffset, 12);
  EXPECT_EQ(text("shadowOffset"), "12 pt");
}

TEST_F(BorderPanel, TheGradientArcSliderCommitsWholeNumbersAndTheFieldFollows) {
  // The slider gives whole numbers: 33.6 becomes 34, and -33.5 goes away from zero to -34. The
  // record then holds 0.34, not 0.336.
  ASSERT_TRUE(control<appkit::Slider>("brightnessSlider").dragTo(33.6));
  EXPECT_EQ(text("brightness"), "34");
  EXPECT_NEAR(record().brightness, 0.34, 1e-12);
  ASSERT_TRUE(control<appkit::Slider>("brightnessSlider").dragTo(-33.5));
  EXPECT_EQ(text("brightness"), "-34");
  EXPECT_EQ(control<appkit::Stepper>("brightnessStepper").doubleValue(), -34);
}

TEST_F(BorderPanel, TheGradientArcButtonsSetTheArcAndReverseSwapsTheirImages) {
  // The arcs are the record's fractions; the slider shows a hundred times as much, from -100 to
  // 100.
  const std::vector<std::pair<const char*, double>> buttons = {
      {"brightMinBtn", -1}, {"brightMaxBtn", 1}, {"brightMidBtn", 0}};
  for (const auto& [button, arc] : buttons) {
    click(button);
    EXPECT_EQ(record().brightness, arc) << button;
    EXPECT_EQ(control<appkit::Slider>("brightnessSlider").doubleValue(), arc * 100) << button;
  }
  auto image = [&](const char* button) { return control<appkit::Button>(button).image()->name(); };
  EXPECT_EQ(image("brightMinBtn"), "panel_icon_17800");
  click("brightnessReverse_f");
  // Reversing changes the pictures alone as far as is checked here: the button for the lower end
  // goes from 17800 to 17806.
  EXPECT_EQ(record().brightnessReverse_f, 1);
  EXPECT_EQ(image("brightMinBtn"), "panel_icon_17806");
  EXPECT_EQ(image("brightMidBtn"), "panel_icon_17808");
  EXPECT_EQ(image("brightMaxBtn"), "panel_icon_17810");
}

TEST_F(BorderPanel, OnlyTheCustomStepStyleEnablesTheCountAndChoosingKeepsIt) {
  choose(3);
  // The count is typed while style 3 is on, because the field is disabled under style 0. The 12
  // has to outlast the change of style, so that going back to the custom count finds it again.
  enter("step", "12");
  EXPECT_TRUE(control<TvLmKdX5TextField>("step").isEnabled());
  choose(0);
  EXPECT_EQ(record().stepStyle, 0);
  EXPECT_EQ(record().step, 12);
  EXPECT_FALSE(control<TvLmKdX5TextField>("step").isEnabled());
  EXPECT_FALSE(control<appkit::Stepper>("stepStepper").isEnabled());
  EXPECT_FALSE(control<appkit::TextField>("stepLabel").isEnabled());
}

TEST_F(BorderPanel, TheShadowSwitchEnablesItsGroup) {
  const char* group[] = {"shadowLabel",  "shadow",           "shadowStepper",      "shadowOffsetLabel",
                         "shadowOffset", "shadowOffsetStepper", "shadowAngleLabel", "shadowAngle",
                         "shadowAngleStepper", "shadowAngleSlider"};
  // The first click expects the shadow to be off at the start; the second brings it back, so both
  // directions are checked on the labels as well as the fields.
  click("shadow_f");
  EXPECT_EQ(record().shadow_f, 1);
  for (const char* c : group) EXPECT_TRUE(control<appkit::Control>(c).isEnabled()) << c;
  click("shadow_f");
  EXPECT_EQ(record().shadow_f, 0);
  for (const char* c : group) EXPECT_FALSE(control<appkit::Control>(c).isEnabled()) << c;
}

TEST_F(BorderPanel, StyleAndSwitchesAreKeptAsChosen) {
  ASSERT_TRUE(control<appkit::Matrix>("borderStyle").clickCell(0, 1));
  EXPECT_EQ(record().borderStyle, 1);
  // The starting state is read from the panel, so the test holds whichever default the switch has.
  const bool autoStroke = control<appkit::Button>("autoStrokeStyle_f").isOn();
  click("autoStrokeStyle_f");
  EXPECT_EQ(record().autoStrokeStyle_f, autoStroke ? 0 : 1);
}

TEST_F(BorderPanel, TheAngleSliderSetsTheFieldAndAnAngleTypedMovesTheSlider) {
  enter("angle", "90");
  auto& slider = control<appkit::Slider>("angleSlider");
  // A circular slider's own value is not compared directly; the helper turns it into the angle
  // that the field shows.
  EXPECT_EQ(KALDORIX5_QVRUIUtils::getValueOfCircularSlider(&slider), 90);
  ASSERT_TRUE(slider.dragTo(-45));
  // The expected text is worked out from where the slider came to rest, and the record must hold
  // the same angle in radians.
  EXPECT_EQ(text("angle"), std::to_string(static_cast<int>(KALDORIX5_QVRUIUtils::getValueOfCircularSlider(&slider))));
  EXPECT_NEAR(record().angle, KALDORIX5_QVRUIUtils::getValueOfCircularSlider(&slider) * std::numbers::pi / 180, 1e-12);
}

TEST_F(BorderPanel, WithLiveUpdateEveryChangeReachesTheSelectionAndWithoutItNone) {
  // Opening the panel may have stored the record already, so the checks count from here.
  const int before = controller()->updates;
  enter("offset", "50");
  click("brightnessReverse_f");
  // One update for each change: one for the offset, one for the reverse switch.
  EXPECT_EQ(controller()->updates, before + 2);

  click("liveUpdate_f");
  EXPECT_EQ(controller()->liveUpdate_f, 0);
  enter("offset", "60");
  click("brightMaxBtn");
  choose(2);
  // Three changes with Live Update off add nothing to the count, yet the record still takes them:
  // the offset of 60 is there as 0.6.
  EXPECT_EQ(controller()->updates, before + 2);
  EXPECT_NEAR(record().offset, 0.6, 1e-12);

  click("liveUpdate_f");
  // The three held-back changes go out together in a single update, so the total is 3 and not 5.
  EXPECT_EQ(controller()->updates, before + 3) << "turning it on stores the record at once";
}

TEST_F(BorderPanel, ReloadsEveryControlFromTheRecord) {
  BorderPGParams& r = record();
  r.borderStyle = 1;
  r.brightness = -0.25;
  r.brightnessReverse_f = 1;
  r.stepStyle = 3;
  r.step = 9;
  r.offset = 1.5;
  r.angle = std::numbers::pi / 4;
  r.shadow_f = 1;
  r.shadow = 0.3;
  r.shadowOffset = 36;
  r.shadowAngle = -std::numbers::pi / 2;
  r.autoStrokeStyle_f = 0;
  // The fields were set behind the panel's back, so the controls are stale until this call. Each
  // value is unlike its neighbours, and the units are converted on the way: -0.25 shows as -25,
  // 1.5 as 150, pi / 4 as 45.
  controller()->sendParamsToUI(kSendSelectedObject);
  EXPECT_EQ(control<appkit::Matrix>("borderStyle").selectedColumn(), 1);
  EXPECT_EQ(text("brightness"), "-25");
  EXPECT_EQ(control<appkit::Slider>("brightnessSlider").doubleValue(), -25);
  EXPECT_TRUE(control<appkit::Button>("brightnessReverse_f").isOn());
  EXPECT_EQ(control<appkit::Button>("brightMinBtn").image()->name(), "panel_icon_17806");
  EXPECT_EQ(control<appkit::PopUpButton>("stepStyle").indexOfSelectedItem(), 3);
  EXPECT_TRUE(control<TvLmKdX5TextField>("step").isEnabled());
  EXPECT_EQ(text("step"), "9");
  EXPECT_EQ(text("offset"), "150");
  EXPECT_EQ(text("angle"), "45");
  EXPECT_TRUE(control<TvLmKdX5TextField>("shadow").isEnabled());
  EXPECT_EQ(text("shadow"), "30");
  EXPECT_EQ(text("shadowOffset"), "36 pt");
  EXPECT_EQ(text("shadowAngle"), "-90");
  EXPECT_FALSE(control<appkit::Button>("autoStrokeStyle_f").isOn());
}

TEST_F(BorderPanel, AnotherEffectKeepsTheValuesAsTheLastSettingForTheNextBorderPanel) {
  choose(3);
  enter("step", "17");
  // Changing the effect ends Border's controller, and its values go to the preset file at that
  // point; the file is read right after.
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Circle"), kNoErr);
  EXPECT_EQ(gPlugin->pgCtrlr, nullptr);
  const std::string file = readFile(plugin.userSettings() / "KALDORIX4_PST_Border.txt");
  // The count is searched for from the Last Setting heading on, so an equal line in an earlier
  // block does not satisfy the check.
  const size_t last = file.find("$\tLast Setting\r");
  ASSERT_NE(last, std::string::npos) << file;
  EXPECT_NE(file.find("D\t17\r", last), std::string::npos) << file;

  // Puts a different count in memory, so that the 17 found afterwards has to come from the saved
  // setting.
  gBorGpp->step = 2;
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Border"), kNoErr);
  EXPECT_EQ(record().step, 17);
  EXPECT_EQ(text("step"), "17");
}

TEST_F(BorderPanel, APresetLoadEndsAnEditInProgressAndASelectionRefreshDoesNot) {
  // Typed without Return, so the field is still being edited when the two reloads arrive.
  ASSERT_TRUE(control<TvLmKdX5TextField>("offset").type("7"));
  controller()->sendParamsToUI(kSendSelectedObject);
  EXPECT_TRUE(control<TvLmKdX5TextField>("offset").isEditing());
  // The reason passed decides: a refresh for the selected object leaves the edit open, a preset
  // from the menu closes it.
  controller()->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_FALSE(control<TvLmKdX5TextField>("offset").isEditing());
}

}  // namespace
