// What the Warp, Wave, Lens, Craft and Broom panels share: the row of transform buttons and the
// trace block, used as a person does.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "ToolPanelTest.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "core/HelpCtrlr.h"
#include "tools/broom/BroomToolCtrlr.h"
#include "tools/craft/CraftToolCtrlr.h"
#include "tools/lens/LensToolCtrlr.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

// Runs one set of tests on five tool panels whose records have different types. Each row carries
// the tool's title, its button names and a few plain functions that fetch the current controller's
// record when called, so a test can compare a control with the stored value without naming the
// record's type. The fixture selects the row's tool before each test. A row's functions work only
// while that tool is the selected one.
struct PanelRow {
  const char* tool;
  const char* buttonPrefix;
  int buttons;
  int16_t helpRow;
  // The record's fields the shared controls show.
  int16_t (*transform)();
  uint8_t (*trace)();
  int16_t (*traceKind)();
  double (*traceLeave)();
  double (*traceStep)();
  void (*setTraceStep)(double);
};

// GoogleTest finds this by argument-dependent lookup and names the tool in failure messages.
// Without it the row would be printed as raw bytes.
void PrintTo(const PanelRow& row, std::ostream* os) { *os << row.tool; }

// Casting to a reference makes a wrong pairing loud: if the current controller is not a C, the
// cast throws std::bad_cast. The result is a reference to the controller's own record, which is
// what lets setTraceStep change it.
template <class C>
auto& recordOf() {
  return dynamic_cast<C&>(*gPlugin->toolCtrlr).record();
}

// The lambdas capture nothing, so they convert to the plain function pointers of PanelRow, with C
// fixed in each. They look up gPlugin only when called, so rows can be built while the tests are
// being registered, before a plug-in has started.
template <class C>
constexpr PanelRow panelRow(const char* tool, const char* prefix, int buttons, int16_t helpRow) {
  // The values are matched to the fields by position. transform and traceKind have the same
  // signature, as do traceLeave and traceStep, so swapping either pair would still compile.
  return {tool,
          prefix,
          buttons,
          helpRow,
          [] { return recordOf<C>().transform; },
          [] { return recordOf<C>().trace_f; },
          [] { return recordOf<C>().traceKind; },
          [] { return double(recordOf<C>().traceLeave); },
          [] { return double(recordOf<C>().traceStep); },
          [](double steps) { recordOf<C>().traceStep = static_cast<AIReal>(steps); }};
}

class ToolPanels : public ToolPanelTest, public ::testing::WithParamInterface<PanelRow> {
 protected:
  void SetUp() override {
    ToolPanelTest::SetUp();
    select(GetParam().tool);
  }
  // Positions count from 1 and are padded to two digits: prefix wpBtn and position 2 give wpBtn02.
  // The kind a button stands for is its position minus one.
  appkit::Button& button(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", GetParam().buttonPrefix, position);
    return control<appkit::Button>(name);
  }
  // Button k lands at index k - 1, so an index in the result is a kind and can be compared
  // directly with onlyOn.
  std::vector<bool> buttonStates() {
    std::vector<bool> states;
    for (int k = 1; k <= GetParam().buttons; ++k) states.push_back(button(k).isOn());
    return states;
  }
  // The kind counts from 0 and must be below the row's number of buttons, because the index is not
  // checked.
  std::vector<bool> onlyOn(int kind) {
    std::vector<bool> states(static_cast<size_t>(GetParam().buttons), false);
    states[static_cast<size_t>(kind)] = true;
    return states;
  }
  // Asks about hidden ancestors too, so a control inside a hidden group does not count as shown
  // even when its own flag says it is visible.
  bool shownAndEnabled(const std::string& id) {
    auto& view = control<appkit::Control>(id);
    return !view.isHiddenOrHasHiddenAncestor() && view.isEnabled();
  }
};

TEST_P(ToolPanels, OpenShowingTheRecordWithTheTraceOff) {
  EXPECT_TRUE(toolPanel().isShown());
  EXPECT_EQ(toolPanel().title(), GetParam().tool);
  EXPECT_EQ(buttonStates(), onlyOn(0));
  EXPECT_FALSE(control<appkit::Button>("trace_f").isOn());
  // Item 1 is a kind counted in steps, so the step row is the visible one, though disabled while
  // the trace is off, and the distance row is hidden.
  auto& kinds = control<appkit::PopUpButton>("traceKind");
  EXPECT_EQ(kinds.indexOfSelectedItem(), 1);
  EXPECT_FALSE(kinds.isEnabled());
  EXPECT_EQ(shown("traceStep"), "4");
  EXPECT_FALSE(control<appkit::TextField>("traceStep").isHidden());
  EXPECT_FALSE(control<appkit::TextField>("traceStep").isEnabled());
  EXPECT_EQ(control<appkit::TextField>("traceStepLabel").textColor(), appkit::Color::disabledControlText());
  EXPECT_TRUE(control<appkit::TextField>("traceLeave").isHidden());
}

TEST_P(ToolPanels, AButtonChoosesItsKindAndTurnsTheOthersOff) {
  const int last = GetParam().buttons;
  ASSERT_TRUE(button(last).click());
  EXPECT_EQ(GetParam().transform(), last - 1);
  EXPECT_EQ(buttonStates(), onlyOn(last - 1));
  // A second click on a button that is already on would switch an ordinary toggle off, so the
  // panel has to put the state back.
  ASSERT_TRUE(button(last).click());
  EXPECT_EQ(buttonStates(), onlyOn(last - 1)) << "the chosen kind's button stays on";
  // Every row has at least four buttons, so button 2 exists and is never the last one. This click
  // therefore always changes the kind.
  ASSERT_TRUE(button(2).click());
  EXPECT_EQ(GetParam().transform(), 1);
  EXPECT_EQ(buttonStates(), onlyOn(1));
}

TEST_P(ToolPanels, TurningTheTraceOnWarnsFirstThenEnablesTheKindAndTheShownRow) {
  ASSERT_TRUE(control<appkit::Button>("trace_f").click());
  EXPECT_EQ(GetParam().trace(), 1);
  EXPECT_EQ(alerts(), std::vector<std::string>{kTraceCaution});
  EXPECT_TRUE(shownAndEnabled("traceKind"));
  EXPECT_TRUE(shownAndEnabled("traceStep"));
  EXPECT_TRUE(shownAndEnabled("traceStepStepper"));
  EXPECT_EQ(control<appkit::TextField>("traceStepLabel").textColor(), appkit::Color::controlText());

  ASSERT_TRUE(control<appkit::Button>("trace_f").click());
  EXPECT_EQ(GetParam().trace(), 0);
  // The list of alerts keeps growing through the test, so a size still at 1 means the second click
  // added none.
  EXPECT_EQ(alerts().size(), 1u) << "turning it off warns of nothing";
  EXPECT_FALSE(control<appkit::Control>("traceKind").isEnabled());
  EXPECT_FALSE(control<appkit::Control>("traceStep").isEnabled());
}

TEST_P(ToolPanels, TheFreeTraceShowsTheDistanceRowInsteadOfTheSteps) {
  control<appkit::Button>("trace_f").click();
  ASSERT_TRUE(control<appkit::PopUpButton>("traceKind").choose(0));
  EXPECT_EQ(GetParam().traceKind(), 0);
  EXPECT_TRUE(shownAndEnabled("traceLeave"));
  EXPECT_TRUE(shownAndEnabled("traceLeaveStepper"));
  EXPECT_EQ(shown("traceLeave"), "10 pt");
  EXPECT_TRUE(control<appkit::TextField>("traceStep").isHidden());
  EXPECT_TRUE(control<appkit::TextField>("traceStepLabel").isHidden());

  control<appkit::Button>("trace_f").click();
  EXPECT_FALSE(control<appkit::Control>("traceKind").isEnabled());
  EXPECT_FALSE(control<appkit::Control>("traceLeave").isEnabled());
  EXPECT_EQ(control<appkit::TextField>("traceLeaveLabel").textColor(), appkit::Color::disabledControlText());
}

TEST_P(ToolPanels, TypedStepsAreHeldToTheirRange) {
  control<appkit::Button>("trace_f").click();
  // One value beyond each end of the range: 0 is raised to 1 and 4001 is lowered to 4000, both in
  // the field and in the record.
  enter("traceStep", "0");
  EXPECT_EQ(shown("traceStep"), "1");
  EXPECT_EQ(GetParam().traceStep(), 1);
  enter("traceStep", "4001");
  EXPECT_EQ(shown("traceStep"), "4000");
  EXPECT_EQ(GetParam().traceStep(), 4000);
}

TEST_P(ToolPanels, AStepCountFromAPresetShowsTruncated) {
  // Writing to the record directly bypasses the field's setter, and the field changes only once
  // the parameters are sent to the panel. Showing 12 rather than 13 tells truncation from
  // rounding.
  GetParam().setTraceStep(12.9);
  gPlugin->toolCtrlr->sendParamsToUI(kSendPresetFromMenu);
  EXPECT_EQ(shown("traceStep"), "12");
}

TEST_P(ToolPanels, ADistanceInOtherUnitsShowsInTheDocumentsUnits) {
  control<appkit::Button>("trace_f").click();
  control<appkit::PopUpButton>("traceKind").choose(0);
  enter("traceLeave", "2 cm");
  // 2 cm is 2 / 2.54 * 72 = 56.6929 points. The lower limit also holds for this field: a typed 0
  // comes back as 1 pt.
  EXPECT_EQ(shown("traceLeave"), "56.6929 pt");
  EXPECT_NEAR(GetParam().traceLeave(), 56.6929, 1e-3);
  enter("traceLeave", "0");
  EXPECT_EQ(shown("traceLeave"), "1 pt");
}

TEST_P(ToolPanels, StepperClicksCommitOneAtATime) {
  control<appkit::Button>("trace_f").click();
  ASSERT_TRUE(control<appkit::Stepper>("traceStepStepper").clickUp());
  ASSERT_TRUE(control<appkit::Stepper>("traceStepStepper").clickUp());
  // Two clicks up from the default 4 give 6. The distance below starts from its default 10, so one
  // click down gives 9.
  EXPECT_EQ(GetParam().traceStep(), 6);
  EXPECT_EQ(shown("traceStep"), "6");
  control<appkit::PopUpButton>("traceKind").choose(0);
  ASSERT_TRUE(control<appkit::Stepper>("traceLeaveStepper").clickDown());
  EXPECT_EQ(GetParam().traceLeave(), 9);
  EXPECT_EQ(shown("traceLeave"), "9 pt");
}

TEST_P(ToolPanels, ArrowKeysInAFieldDoNothing) {
  control<appkit::Button>("trace_f").click();
  ASSERT_TRUE(control<TvLmKdX5TextField>("traceStep").click());
  toolPanel().window().pressKey(appkit::Key::upArrow);
  EXPECT_EQ(GetParam().traceStep(), 4);
  EXPECT_EQ(shown("traceStep"), "4");
}

TEST_P(ToolPanels, AButtonCommitsTheFieldBeingEditedFirst) {
  control<appkit::Button>("trace_f").click();
  // No Return is pressed, so the 9 is still an open edit when the button is clicked. Both values
  // must arrive: the click may not drop the edit, nor the commit swallow the click.
  ASSERT_TRUE(control<TvLmKdX5TextField>("traceStep").type("9"));
  ASSERT_TRUE(button(2).click());
  EXPECT_EQ(GetParam().traceStep(), 9);
  EXPECT_EQ(GetParam().transform(), 1);
}

TEST_P(ToolPanels, TheHelpButtonOpensTheToolsPage) {
  ASSERT_TRUE(control<appkit::Button>("helpBtn").click());
  ASSERT_NE(gPlugin->helpCtrlr, nullptr);
  EXPECT_EQ(gPlugin->helpCtrlr->helpParams->titleIndex, GetParam().helpRow);
}

// The first string does double duty: it selects the tool and is compared with the panel's title.
// The button count sets the bounds of buttonStates and onlyOn, so it must change together with the
// panel's buttons.
INSTANTIATE_TEST_SUITE_P(Panels, ToolPanels,
                         ::testing::Values(panelRow<WarpToolCtrlr>("KALDORIX5: Warp Tool", "wpBtn", 22, 4),
                                           panelRow<WaveToolCtrlr>("KALDORIX5: Wave Tool", "transBtn", 5, 5),
                                           panelRow<LensToolCtrlr>("KALDORIX5: Lens Tool", "transBtn", 4, 6),
                                           panelRow<CraftToolCtrlr>("KALDORIX5: Craft Tool", "transBtn", 4, 7),
                                           panelRow<BroomToolCtrlr>("KALDORIX5: Broom Tool", "transBtn", 4, 9)));

}  // namespace
