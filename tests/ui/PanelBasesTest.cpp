/*
 * Drives sample effect and tool panels through their controls and checks what reaches the sample
 * controllers. A control's action commits to the controller's setter, which clamps the value and
 * logs it, and the panel then shows what was kept. The order of events matters as much as the
 * values: a command must follow the commit of the field being edited. The view controller has to
 * be linked to its controller before its view is loaded, because it takes the panel and the live
 * update state from there.
 */
#include <memory>
#include <string>
#include <vector>

#include "UiTest.h"
#include "appkit/Slider.h"
#include "appkit/Window.h"

using appkit::Key;

namespace {

class EffectPanel : public UiTest {
 protected:
  // Stops short of opening the view, so that a test can first give the controller the values the
  // panel is to open with.
  void SetUp() override {
    UiTest::SetUp();
    controller.panel = makePanel("__TvLm_KALDORIX4PG_v46_PrefsPrefix__");
  }
  // Builds the view controller as a live-effect controller does: linked first, then loaded and shown.
  void open() {
    view = std::make_unique<KALDORIX5_SamplePGViewController>(bundle);
    view->setFPG(&controller);
    showIn(*view, controller.panel);
    // Sent once the view is showing; it fills the controls from the controller, as in the tests
    // that set an amount before open().
    view->sendParameters(kSendFirstShow);
  }
  template <class T>
  T& control(const char* identifier) {
    return hosted(controller.panel).container().find<T>(identifier);
  }
  appkit::Window& window() { return hosted(controller.panel).window(); }

  // Declared before the view, and so destroyed after it: the view holds a pointer to this
  // controller.
  SamplePGCtrlr controller;
  std::unique_ptr<KALDORIX5_SamplePGViewController> view;
};

TEST_F(EffectPanel, TakesItsPanelAndLiveUpdateFromTheController) {
  controller.liveUpdate_f = 0;
  open();
  EXPECT_EQ(view->thePanel(), controller.panel);
  EXPECT_FALSE(control<appkit::Button>("liveUpdate_f").isOn());
}

// With no controller to ask, the switch falls back to on and the panel to null. The closing click
// has no expectation of its own; it has to return without dereferencing the missing controller.
TEST_F(EffectPanel, WithoutAControllerOpensWithLiveUpdateOn) {
  KALDORIX5_SamplePGViewController orphan(bundle);
  orphan.view();
  EXPECT_TRUE(orphan.view()->find<appkit::Button>("liveUpdate_f").isOn());
  EXPECT_EQ(orphan.thePanel(), nullptr);
  orphan.view()->find<appkit::Button>("applyPG").click();
}

class CommandButtons : public EffectPanel, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommandButtons, CommitTheFieldBeingEditedFirst) {
  open();
  control<TvLmKdX5TextField>("amount").type("150");
  control<appkit::Button>(GetParam()).click();
  // Drops the "PG" ending to get the logged name, so "applyPG" gives "apply".
  std::string command = std::string(GetParam()).substr(0, std::string(GetParam()).size() - 2);
  // The log holds the value as handed to the setter, 150, ahead of the command, while the field
  // below shows the 100 the setter kept.
  EXPECT_EQ(controller.events, (std::vector<std::string>{"amount 150", command}));
  EXPECT_EQ(control<TvLmKdX5TextField>("amount").stringValue(), "100");
  EXPECT_EQ(window().firstResponder(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CommandButtons, ::testing::Values("applyPG", "releasePG", "expandPG"));

// Clicking the switch also commits the open edit. Turning it off logs just that commit; turning it
// on adds "update", because the object may have fallen behind while live update was off.
TEST_F(EffectPanel, LiveUpdateOffStoresZeroAndOnReappliesAtOnce) {
  open();
  control<TvLmKdX5TextField>("amount").type("5");
  auto& live = control<appkit::Button>("liveUpdate_f");
  live.click();
  EXPECT_EQ(controller.liveUpdate_f, 0);
  EXPECT_EQ(controller.events, std::vector<std::string>{"amount 5"});
  live.click();
  EXPECT_EQ(controller.liveUpdate_f, 1);
  EXPECT_EQ(controller.events, (std::vector<std::string>{"amount 5", "update"}));
}

TEST_F(EffectPanel, ReturnCommitsTheFieldAndLeavesIt) {
  open();
  auto& amount = control<TvLmKdX5TextField>("amount");
  amount.type("42");
  window().pressKey(Key::returnKey);
  EXPECT_EQ(controller.amount.value, 42);
  EXPECT_FALSE(amount.isEditing());
  EXPECT_EQ(window().firstResponder(), nullptr);
  // With no field in focus this key has nothing to commit, so the stored list must still hold a
  // single 42.
  window().pressKey(Key::enter);
  EXPECT_EQ(controller.amount.stored, std::vector<double>{42});
}

// A step from 99.5 would pass the limit and is held to 100. The second press stores 100 again,
// which shows that each press runs the field's action even when the value stays the same.
TEST_F(EffectPanel, ArrowKeysStepTheLinkedFieldThroughItsAction) {
  controller.amount.value = 99.5;
  open();
  auto& amount = control<TvLmKdX5TextField>("amount");
  amount.click();
  window().pressKey(Key::upArrow);
  window().pressKey(Key::upArrow);
  EXPECT_EQ(controller.amount.stored, (std::vector<double>{100, 100}));
  EXPECT_EQ(amount.stringValue(), "100");
}

struct SliderDrag {
  double to;
  double committed;
};

class SliderDrags : public EffectPanel, public ::testing::WithParamInterface<SliderDrag> {};

// Rounding comes before the setter's clamp, and the slider and stepper are then set to what was
// kept. A drag to 12.5 gives 13; one to -33.5 rounds to -34, is kept as 0, and moves the knob back
// to 0.
TEST_P(SliderDrags, CommitWholeNumbersRoundedAwayFromZero) {
  controller.amount.value = 50;
  open();
  control<appkit::Slider>("amountSlider").dragTo(GetParam().to);
  EXPECT_EQ(controller.amount.stored, std::vector<double>{GetParam().committed});
  EXPECT_EQ(control<appkit::Slider>("amountSlider").doubleValue(), GetParam().committed);
  EXPECT_EQ(control<appkit::Stepper>("amountStepper").doubleValue(), GetParam().committed);
}

// The setter keeps 0..100; the slider runs -100..100.
INSTANTIATE_TEST_SUITE_P(Drags, SliderDrags,
                         ::testing::Values(SliderDrag{33.6, 34}, SliderDrag{49.5, 50}, SliderDrag{37.4, 37},
                                           SliderDrag{12.5, 13}, SliderDrag{-33.5, 0}, SliderDrag{250, 100}));

// Whole numbers are a rule of the slider alone. A typed 37.6 is stored as it is, and the stepper
// adds 1 to it, giving 38.6 with the fraction intact.
TEST_F(EffectPanel, TypedValuesAreNotRoundedButClamped) {
  open();
  control<TvLmKdX5TextField>("amount").type("37.6");
  hosted(controller.panel).window().pressKey(Key::returnKey);
  control<appkit::Stepper>("amountStepper").clickUp();
  EXPECT_EQ(controller.amount.stored, (std::vector<double>{37.6, 38.6}));
  EXPECT_EQ(control<TvLmKdX5TextField>("amount").stringValue(), "38.6");
}

// The reload puts 20 back over the typed 77. The Apply click then proves that nothing of the edit
// is left: a pending one would log an "amount" entry before "apply".
TEST_F(EffectPanel, AReloadDuringAnEditAbandonsIt) {
  controller.amount.value = 20;
  open();
  auto& amount = control<TvLmKdX5TextField>("amount");
  amount.type("77");
  view->sendParameters(kSendSelectedObject);
  EXPECT_EQ(amount.stringValue(), "20");
  control<appkit::Button>("applyPG").click();
  EXPECT_EQ(controller.events, std::vector<std::string>{"apply"});
}

TEST_F(EffectPanel, APresetLoadEndsAnEditInProgress) {
  open();
  auto& second = control<TvLmKdX5TextField>("amount");
  second.click();
  view->sendParameters(kSendPresetFromMenu);
  EXPECT_EQ(window().firstResponder(), nullptr);
}

TEST_F(EffectPanel, EnablesTheCommandsFromTheSelectionState) {
  open();
  _PGButtonState_ state{1, 0, 1};
  view->sendSelectedStatus(&state);
  EXPECT_TRUE(control<appkit::Button>("expandPG").isEnabled());
  EXPECT_FALSE(control<appkit::Button>("releasePG").isEnabled());
  EXPECT_TRUE(control<appkit::Button>("applyPG").isEnabled());
  // A null state must leave release disabled, so the click is refused and no command reaches the
  // controller.
  view->sendSelectedStatus(nullptr);
  EXPECT_FALSE(control<appkit::Button>("releasePG").click());
  EXPECT_TRUE(controller.events.empty());
}

struct HelpRow {
  int16_t effect;
  int32_t row;
};

class EffectHelp : public EffectPanel, public ::testing::WithParamInterface<HelpRow> {};

// The row is looked up from the current effect at the time of the click. kPGNone and kPGCount are
// not effects and fall back to row 0.
TEST_P(EffectHelp, OpensTheEffectsHelpRow) {
  open();
  g->currentPGIndex = GetParam().effect;
  control<appkit::Button>("helpBtn").click();
  EXPECT_EQ(g->helpTitleIndex, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectHelp,
                         ::testing::Values(HelpRow{kPGSymbolPath, 24}, HelpRow{kPG3DPath, 11}, HelpRow{kPGTrail, 26},
                                           HelpRow{kPGNone, 0}, HelpRow{kPGCount, 0}));

TEST_F(EffectPanel, OptionHelpWithNoLiveObjectSelectedDoesNothing) {
  open();
  // A marker unlike any row used in these tests, so an unchanged 99 shows that the help index was
  // not written at all.
  g->helpTitleIndex = 99;
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::option);
  control<appkit::Button>("helpBtn").click();
  EXPECT_EQ(g->helpTitleIndex, 99);
}

class ToolPanel : public UiTest {
 protected:
  // Opens the view straight away, unlike the effect fixture, since no test here needs to prepare
  // the controller. Linking still comes before showing.
  void SetUp() override {
    UiTest::SetUp();
    controller.panel = makePanel("__TvLm_KALDORIX4Tool_v46_PrefsPrefix__");
    view = std::make_unique<KALDORIX5_SampleToolViewController>(bundle);
    view->setFTool(&controller);
    showIn(*view, controller.panel);
  }
  SampleToolCtrlr controller;
  std::unique_ptr<KALDORIX5_SampleToolViewController> view;
};

TEST_F(ToolPanel, TakesItsPanelFromTheController) { EXPECT_EQ(view->thePanel(), controller.panel); }

// Tools have their own table of rows. A tool without one gives -1, and since the lens has just set
// 6, the -1 must have been written by the second click.
TEST_F(ToolPanel, HelpOpensTheToolsRow) {
  g->currentToolIndex = kToolLens;
  hosted(controller.panel).container().find<appkit::Button>("helpBtn").click();
  EXPECT_EQ(g->helpTitleIndex, 6);
  g->currentToolIndex = kTool3DRotate;
  hosted(controller.panel).container().find<appkit::Button>("helpBtn").click();
  EXPECT_EQ(g->helpTitleIndex, -1);
}

// An arrow key steps a field by way of its linked stepper. With none linked, the key must not
// reach the setter, even though the field has the focus.
TEST_F(ToolPanel, ArrowKeysDoNothingInAFieldWithoutAStepper) {
  auto& amount = hosted(controller.panel).container().find<TvLmKdX5TextField>("amount");
  amount.click();
  hosted(controller.panel).window().pressKey(Key::upArrow);
  EXPECT_TRUE(controller.amount.stored.empty());
}

}  // namespace
