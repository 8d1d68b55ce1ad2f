// The Lens, Craft, Broom and Roughening panels' own controls, used as a
// person does: the lens kinds' boxes and amounts, the brushes' incremental
// move that is only traced freely, and the Roughening panel's trace block.
#include <gtest/gtest.h>

#include <numbers>
#include <type_traits>

#include "ToolPanelTest.h"
#include "appkit/Box.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "tools/broom/BroomToolCtrlr.h"
#include "tools/craft/CraftToolCtrlr.h"
#include "tools/lens/LensToolCtrlr.h"
#include "tools/rough/RoughToolCtrlr.h"

namespace {


// Hands back a reference to the current tool controller's own record, so a test sees later changes
// through it and can write to it. The cast to a reference throws if the chosen tool has another
// controller.
template <class C>
auto& areaRecordOf() {
  return dynamic_cast<C&>(*gPlugin->toolCtrlr).record();
}

class LensPanel : public ToolPanelTest {
 protected:
  void SetUp() override {
    ToolPanelTest::SetUp();
    select("KALDORIX5: Lens Tool");
  }
  // Lists the boxes in the order of the transform values, so the position of the single true
  // equals the record's transform.
  std::vector<bool> boxesShown() {
    std::vector<bool> shown;
    for (const char* box : {"fishEyeLensBox", "lupeLensBox", "twirlLensBox", "opticalLensBox"})
      shown.push_back(!control<appkit::Box>(box).isHidden());
    return shown;
  }
};

TEST_F(LensPanel, OnlyTheChosenKindsBoxShows) {
  EXPECT_EQ(boxesShown(), (std::vector<bool>{true, false, false, false}));
  control<appkit::Button>("trace_f").click();
  // The buttons are numbered from 1 and the transform from 0: transBtn03 stores 2 and shows the
  // third box.
  ASSERT_TRUE(control<appkit::Button>("transBtn03").click());
  EXPECT_EQ(areaRecordOf<LensToolCtrlr>().transform, 2);
  EXPECT_EQ(boxesShown(), (std::vector<bool>{false, false, true, false}));
  ASSERT_TRUE(control<appkit::Button>("transBtn04").click());
  EXPECT_EQ(boxesShown(), (std::vector<bool>{false, false, false, true}));
}

// Each kind's fields can be typed into while its box shows.
TEST_F(LensPanel, AmountsAreHeldAndShownInTheirUnits) {
  LensToolParams& r = areaRecordOf<LensToolCtrlr>();
  // The record keeps radians and the field shows degrees.
  EXPECT_EQ(shown("twirlAmount"), "180") << "pi radians";
  EXPECT_FALSE(control<TvLmKdX5TextField>("twirlAmount").type("90")) << "its box is hidden";
  // The kind has to be chosen before its field is used, since a field in a hidden box refuses
  // typing.
  ASSERT_TRUE(control<appkit::Button>("transBtn02").click());
  enter("lupeAmount", "50");
  // The lupe amount has a lower limit of 100 percent, so 50 is raised to 100 and stored as 1.
  EXPECT_EQ(shown("lupeAmount"), "100");
  EXPECT_EQ(r.lupeAmount, 1);
  ASSERT_TRUE(control<appkit::Button>("transBtn03").click());
  enter("twirlAmount", "40000");
  // 40000 degrees is cut to 36000, a hundred full turns, which is 200 pi in the record.
  EXPECT_EQ(shown("twirlAmount"), "36000");
  EXPECT_NEAR(r.twirlAmount, 200 * std::numbers::pi, 1e-9);
  enter("twirlCycle", "0");
  EXPECT_EQ(shown("twirlCycle"), "1");
  ASSERT_TRUE(control<appkit::Button>("transBtn01").click());
  enter("fishEyeAmount", "-150");
  // Percent on the panel, a fraction in the record: -150 is cut to -100 and stored as -1.
  EXPECT_EQ(shown("fishEyeAmount"), "-100");
  EXPECT_EQ(r.fishEyeAmount, -1);
  ASSERT_TRUE(control<appkit::Button>("transBtn04").click());
  enter("opticalAmountV", "25");
  EXPECT_NEAR(r.opticalAmount.v, 0.25, 1e-9);
  control<appkit::Button>("group_f").click();
  EXPECT_EQ(r.group_f, 0) << "the default was on";
  enter("areaSizeH", "2 in");
  // Lengths may be typed with a unit and are kept in points, 72 to the inch, so 2 in becomes 144.
  EXPECT_EQ(shown("areaSizeH"), "144 pt");
  EXPECT_EQ(r.areaSize.h, 144);
  enter("areaSizeV", "0");
  EXPECT_EQ(shown("areaSizeV"), "1 pt");
}

// An Option-drag changes the area; the panel shows it once the mouse is up.
TEST_F(LensPanel, ShowsTheSizeAnOptionDragLeft) {
  AIArtHandle path = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
  // The control points lie on their anchors, which makes a straight line; it is selected below so
  // that the tool has art to work on.
  const AIPathSegment line[2] = {{{0, 0}, {0, 0}, {0, 0}, true}, {{90, 90}, {90, 90}, {90, 90}, true}};
  ASSERT_EQ(sAIPath->SetPathSegments(path, 0, 2, line), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  ASSERT_EQ(plugin.host.mouseDown({50, 50}, kToolModifierOption), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({80, 30}, kToolModifierOption), kNoErr);
  EXPECT_EQ(shown("areaSizeH"), "100 pt") << "not yet";
  ASSERT_EQ(plugin.host.mouseUp({80, 30}, kToolModifierOption), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  // Each side is twice the distance dragged: from (50, 50) to (80, 30) is 30 along and 20 across,
  // giving 60 by 40.
  EXPECT_EQ(shown("areaSizeH"), "60 pt");
  EXPECT_EQ(shown("areaSizeV"), "40 pt");
}

template <class Ctrlr>
struct BrushPanelKind {
  using Controller = Ctrlr;
};

// One fixture for both brushes: the controller type picks the tool chosen in SetUp and the type of
// the record, so the typed tests below run once for each brush.
template <class Kind>
class BrushPanel : public ToolPanelTest {
 protected:
  using C = typename Kind::Controller;
  void SetUp() override {
    ToolPanelTest::SetUp();
    select(std::is_same_v<C, CraftToolCtrlr> ? "KALDORIX5: Craft Tool" : "KALDORIX5: Broom Tool");
  }
  auto& record() { return areaRecordOf<C>(); }
  // Looks at the ancestors too, since a control inside a hidden box is not itself marked hidden.
  bool shownAndEnabled(const std::string& id) {
    auto& view = this->template control<appkit::Control>(id);
    return !view.isHiddenOrHasHiddenAncestor() && view.isEnabled();
  }
};

using BrushKinds = ::testing::Types<BrushPanelKind<CraftToolCtrlr>, BrushPanelKind<BroomToolCtrlr>>;
TYPED_TEST_SUITE(BrushPanel, BrushKinds);

TYPED_TEST(BrushPanel, TheIncrementalMoveIsOnlyTracedFreely) {
  // The fixture is a dependent base class in a typed test, so its members need this->, and
  // template tells the compiler that control is a member template. The trace is turned on first so
  // that a disabled kind menu below is due to the move and not to the trace being off.
  this->template control<appkit::Button>("trace_f").click();
  auto& kinds = this->template control<appkit::PopUpButton>("traceKind");
  ASSERT_EQ(kinds.indexOfSelectedItem(), 1) << "a step kind";
  // Choosing the incremental move resets the kind from 1 to 0 in both menu and record, locks the
  // menu and hides the step field, while traceLeave stays usable.
  ASSERT_TRUE(this->template control<appkit::Button>("transBtn02").click());
  EXPECT_EQ(this->record().transform, 1);
  EXPECT_EQ(kinds.indexOfSelectedItem(), 0);
  EXPECT_EQ(this->record().traceKind, 0);
  EXPECT_FALSE(kinds.isEnabled());
  EXPECT_TRUE(this->shownAndEnabled("traceLeave"));
  EXPECT_TRUE(this->template control<appkit::TextField>("traceStep").isHidden());
  // Leaving the incremental move unlocks the menu but does not bring back the earlier step kind.
  ASSERT_TRUE(this->template control<appkit::Button>("transBtn03").click());
  EXPECT_TRUE(kinds.isEnabled()) << "with the trace on";
  EXPECT_EQ(kinds.indexOfSelectedItem(), 0) << "the free kind stays";
}

TYPED_TEST(BrushPanel, ARecordWithTheIncrementalMoveShowsTheFreeKindDisabled) {
  this->record().transform = 1;
  this->record().traceKind = 0;
  this->record().trace_f = 1;
  // Writing to the record does not touch the panel; this call reloads it, as when a preset is
  // picked from the menu. With trace_f at 1, the enabled traceLeave shows that the trace is on
  // although the kind menu is locked.
  gPlugin->toolCtrlr->sendParamsToUI(kSendPresetFromMenu);
  auto& kinds = this->template control<appkit::PopUpButton>("traceKind");
  EXPECT_EQ(kinds.indexOfSelectedItem(), 0);
  EXPECT_FALSE(kinds.isEnabled());
  EXPECT_TRUE(this->shownAndEnabled("traceLeave"));
}

TYPED_TEST(BrushPanel, TheFalloffAndTheRadiusGoToTheRecord) {
  ASSERT_TRUE(this->template control<appkit::PopUpButton>("resist").choose(3));
  EXPECT_EQ(this->record().resist, 3);
  // The radius has an upper limit of 40000 points, and the field shows the kept value, not the
  // typed one.
  this->enter("radius", "50000");
  EXPECT_EQ(this->shown("radius"), "40000 pt");
  EXPECT_EQ(this->record().radius, 40000);
}

using BroomPanel = BrushPanel<BrushPanelKind<BroomToolCtrlr>>;

// Names a concrete fixture, so control and record can be called without this->.
TEST_F(BroomPanel, TheGroupSwitchShowsAndSetsTheRecord) {
  auto& group = control<appkit::Button>("group_f");
  EXPECT_TRUE(group.isOn()) << "the default moves groups as one";
  group.click();
  EXPECT_EQ(record().group_f, 0);
}

class RoughPanel : public ToolPanelTest {
 protected:
  void SetUp() override {
    ToolPanelTest::SetUp();
    select("KALDORIX5: Roughening Tool");
  }
  RoughToolParams& record() { return areaRecordOf<RoughToolCtrlr>(); }
};

// Follows the block through off, on and off again; the four controls have to change together each
// time.
TEST_F(RoughPanel, TheTraceSwitchEnablesItsBlockAndTheKindChangesNothingElse) {
  for (const char* id : {"traceKind", "traceStep", "traceStepStepper", "traceChangeRndSeed_f"})
    EXPECT_FALSE(control<appkit::Control>(id).isEnabled()) << id;
  control<appkit::Button>("trace_f").click();
  // Turning the trace on raises the caution once.
  EXPECT_EQ(alerts(), std::vector<std::string>{kTraceCaution});
  for (const char* id : {"traceKind", "traceStep", "traceStepStepper", "traceChangeRndSeed_f"})
    EXPECT_TRUE(control<appkit::Control>(id).isEnabled()) << id;
  ASSERT_TRUE(control<appkit::PopUpButton>("traceKind").choose(4));
  EXPECT_EQ(record().traceKind, 4);
  EXPECT_FALSE(control<appkit::TextField>("traceStep").isHidden());
  EXPECT_TRUE(control<appkit::Control>("traceStep").isEnabled());
  control<appkit::Button>("trace_f").click();
  for (const char* id : {"traceKind", "traceStep", "traceStepStepper", "traceChangeRndSeed_f"})
    EXPECT_FALSE(control<appkit::Control>(id).isEnabled()) << id;
  // A label is greyed by its text colour, so the colour is compared here.
  EXPECT_EQ(control<appkit::TextField>("traceStepLabel").textColor(), appkit::Color::disabledControlText());
}

TEST_F(RoughPanel, StyleRadiusStepsAndSeedSwitchGoToTheRecord) {
  // The style is the column clicked: row 0, column 1 stores 1.
  ASSERT_TRUE(control<appkit::Matrix>("roughStyle").clickCell(0, 1));
  EXPECT_EQ(record().roughStyle, 1);
  enter("radius", "0");
  EXPECT_EQ(shown("radius"), "1 pt");
  EXPECT_EQ(record().radius, 1);
  // The step field is disabled until the trace is on, so the switch has to come before the typing.
  control<appkit::Button>("trace_f").click();
  enter("traceStep", "5000");
  // 5000 is cut to the upper limit of 4000.
  EXPECT_EQ(shown("traceStep"), "4000");
  control<appkit::Button>("traceChangeRndSeed_f").click();
  EXPECT_EQ(record().traceChangeRndSeed_f, 1);
}

}  // namespace
