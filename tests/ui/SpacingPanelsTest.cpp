// The Tiling, Frame and Generation panels as a person uses them: counts and
// spacings shown as their setters kept them, the spacing style switched
// through the selection's bounds, Frame's corner offset and cycling, and
// Tiling's cumulative offset usable only without random widths.
#include <string>

#include "UiTest.h"
#include "appkit/Matrix.h"
#include "appkit/PopUpButton.h"
#include "appkit/SegmentedControl.h"
#include "appkit/Slider.h"
#include "appkit/Stepper.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "core/ErrorReport.h"
#include "livegroups/frame/FramePGBlock.h"
#include "livegroups/frame/FramePGCtrlr.h"
#include "livegroups/generation/GenerationPGBlock.h"
#include "livegroups/generation/GenerationPGCtrlr.h"
#include "livegroups/tiling/TilingPGBlock.h"
#include "livegroups/tiling/TilingPGCtrlr.h"
#include "ui/TvLmKdX5TextField.h"

namespace {

// Drives three live-effect panels inside a hosted plug-in and compares what a control shows with
// what the effect's global record holds. Each test resets one record to its defaults before
// opening the panel from the menu, and adds a selection where a spacing has to be measured. Input
// goes through named controls, apart from one test that calls the controller itself. Relative
// fields show percentages while the record stores ratios, so 50 in a field is 0.5 in the record.
class SpacingPanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plugin.host.newDocument();
  }
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }

  void show(const char* effect) { ASSERT_EQ(plugin.host.chooseMenuItem(effect), kNoErr); }
  kxhost::HostPanel& panel() { return hosted(gPlugin->pgPanel); }
  template <class T>
  T& control(const std::string& identifier) {
    return panel().container().find<T>(identifier);
  }
  std::string text(const std::string& field) { return control<TvLmKdX5TextField>(field).stringValue(); }
  bool hidden(const std::string& field) { return control<TvLmKdX5TextField>(field).isHidden(); }
  // Return commits the typed text, so a value read afterwards is the one the setter kept. A failed
  // ASSERT leaves just this helper; the calling test runs on.
  void enter(const std::string& field, const std::string& typed) {
    ASSERT_TRUE(control<TvLmKdX5TextField>(field).type(typed)) << field;
    panel().window().pressKey(appkit::Key::returnKey);
  }
  // The index doubles as the record's moveStyle: 0 is relative, 1 is absolute.
  void chooseStyle(long style) { ASSERT_TRUE(control<appkit::PopUpButton>("moveStyle").choose(style)); }
  // A selected rectangle at the origin, unstroked.
  void selectRectangle(AIReal w, AIReal h) {
    AIArtHandle path = nullptr;
    ASSERT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
    // Anchor and both direction points coincide, which keeps the sides straight and the bounds
    // equal to the given width and height.
    auto corner = [](AIReal x, AIReal y) { return AIPathSegment{{x, y}, {x, y}, {x, y}, true}; };
    const AIPathSegment s[4] = {corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)};
    ASSERT_EQ(sAIPath->SetPathSegments(path, 0, 4, s), kNoErr);
    AIPathStyle style{};
    ASSERT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
    // A stroke could widen the measured bounds, and the expected conversions need exactly w by h.
    style.strokePaint = false;
    ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &style), kNoErr);
    ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  }
};

TEST_F(SpacingPanel, GenerationSpaceSwitchesThroughTheSelectionsWidth) {
  *gGenGpp = kGenerationPGDefaults;
  show("Live Generation");
  selectRectangle(200, 50);
  // Zero lies below the field's minimum, so the setter raises it to 2 and the field is rewritten.
  enter("copyNum", "0");
  EXPECT_EQ(text("copyNum"), "2");
  enter("moveRelative", "50");
  // 50% of the width 200 is 100 pt; measuring the height 50 would give 25 pt.
  chooseStyle(1);
  EXPECT_TRUE(hidden("moveRelative"));
  EXPECT_FALSE(hidden("moveAbsolute"));
  EXPECT_EQ(text("moveAbsolute"), "100 pt");
  EXPECT_FLOAT_EQ(gGenGpp->move, 100);
  // Choosing the style already in force must not convert again; taking 100 as a percentage of 200
  // would double it.
  chooseStyle(1);
  EXPECT_EQ(text("moveAbsolute"), "100 pt");
  // The way back divides by the same width: 100 / 200 is 50%.
  chooseStyle(0);
  EXPECT_EQ(text("moveRelative"), "50");
  // A converted spacing beyond the absolute range is held to it.
  enter("moveRelative", "1000");
  // 1000% of 200 is 2000 pt, which the absolute limit cuts to 1000.
  chooseStyle(1);
  EXPECT_EQ(text("moveAbsolute"), "1000 pt");
  EXPECT_FLOAT_EQ(gGenGpp->move, 1000);
}

// A switch with nothing to measure is refused: the record keeps its style
// and spacing, the panel shows them, and an alert says why.
TEST_F(SpacingPanel, WithNothingToMeasureTheStyleStaysAndTheAlertSaysWhy) {
  *gGenGpp = kGenerationPGDefaults;
  show("Live Generation");
  enter("moveRelative", "30");
  // The first pass has no selection at all; the second has a path whose four corners coincide, so
  // its width and height are both zero.
  for (bool point : {false, true}) {
    if (point) selectRectangle(0, 0);
    // Alerts add up over both passes, so the count is taken just before the switch to prove that
    // it raises exactly one.
    const size_t alerts = plugin.host.user().shown().size();
    chooseStyle(1);
    EXPECT_EQ(gGenGpp->moveStyle, 0);
    EXPECT_FLOAT_EQ(gGenGpp->move, 0.3f);
    // The click has already moved the pop-up to 1, so a refused switch must also set the control
    // back.
    EXPECT_EQ(control<appkit::PopUpButton>("moveStyle").indexOfSelectedItem(), 0);
    EXPECT_FALSE(hidden("moveRelative"));
    EXPECT_TRUE(hidden("moveAbsolute"));
    EXPECT_EQ(text("moveRelative"), "30");
    const auto& shown = plugin.host.user().shown();
    ASSERT_EQ(shown.size(), alerts + 1);
    EXPECT_EQ(shown.back().kind, kxhost::ShownAlert::Kind::error);
    EXPECT_NE(shown.back().text.find("no width or height"), std::string::npos) << shown.back().text;
  }
}

// A host error while measuring is shown from the error table and changes
// nothing; the next switch converts.
TEST_F(SpacingPanel, AHostErrorWhileMeasuringKeepsTheStyleAndIsShown) {
  *gGenGpp = kGenerationPGDefaults;
  show("Live Generation");
  selectRectangle(200, 50);
  enter("moveRelative", "50");
  // The injected failure is spent by the first switch, which is why the same choice succeeds
  // further down without removing it.
  plugin.host.failures().add("GetArtTransformBounds", kOutOfMemoryErr);
  chooseStyle(1);
  EXPECT_EQ(gGenGpp->moveStyle, 0);
  EXPECT_FLOAT_EQ(gGenGpp->move, 0.5f);
  EXPECT_EQ(control<appkit::PopUpButton>("moveStyle").indexOfSelectedItem(), 0);
  ASSERT_FALSE(plugin.host.user().shown().empty());
  EXPECT_EQ(plugin.host.user().shown().back().text, qvr::error_alert_text(kOutOfMemoryErr));
  chooseStyle(1);
  EXPECT_EQ(gGenGpp->moveStyle, 1);
  EXPECT_EQ(text("moveAbsolute"), "100 pt");
}

// A line has one side with a length: the spacing converts by it.
TEST_F(SpacingPanel, GenerationConvertsByTheHeightOfAnUprightLine) {
  *gGenGpp = kGenerationPGDefaults;
  show("Live Generation");
  // Width 0 cannot serve as the measure, so the height 200 does: 50% of it is 100 pt.
  selectRectangle(0, 200);
  enter("moveRelative", "50");
  chooseStyle(1);
  EXPECT_EQ(gGenGpp->moveStyle, 1);
  EXPECT_EQ(text("moveAbsolute"), "100 pt");
  // A single zero side is not the nothing-to-measure case and must raise no alert.
  EXPECT_TRUE(plugin.host.user().shown().empty());
}

TEST_F(SpacingPanel, FrameHoldsItsFieldsAndConvertsByTheCyclingsLength) {
  *gFraGpp = kFramePGDefaults;
  show("Live Frame");
  selectRectangle(300, 150);
  enter("hrzCopy", "0");
  EXPECT_EQ(text("hrzCopy"), "1");
  enter("moveRelative", "5000");
  EXPECT_EQ(text("moveRelative"), "4000");
  enter("moveRelative", "10");
  enter("cornerMoveRelative", "20");
  // With segment 0 the spacings convert by the 150 side: 10% gives 15 pt and 20% gives 30 pt.
  ASSERT_TRUE(control<appkit::SegmentedControl>("roundStyle").clickSegment(0));
  EXPECT_EQ(gFraGpp->roundStyle, 0);
  chooseStyle(1);
  EXPECT_EQ(text("moveAbsolute"), "15 pt");
  EXPECT_EQ(text("cornerMoveAbsolute"), "30 pt");
  // An absolute spacing stops at zero, so the negative entry comes back as 0 pt.
  enter("moveAbsolute", "-5 pt");
  EXPECT_EQ(text("moveAbsolute"), "0 pt");
  // Typed without a unit, the number is read as points, which restores the 15 pt for the
  // conversion back.
  enter("moveAbsolute", "15");
  // Segment 1 converts by the 300 side. Changing it while the style is absolute makes the results
  // differ from the 10 and 20 typed earlier: 15 / 300 is 5% and 30 / 300 is 10%.
  ASSERT_TRUE(control<appkit::SegmentedControl>("roundStyle").clickSegment(1));
  chooseStyle(0);
  EXPECT_EQ(text("moveRelative"), "5");
  EXPECT_EQ(text("cornerMoveRelative"), "10");
}

TEST_F(SpacingPanel, FrameCornerOffsetRoundsTheSliderAndRulesDrawAtCorner) {
  *gFraGpp = kFramePGDefaults;
  show("Live Frame");
  // The half rounds up to 13, and the record takes the rounded value as 0.13, not 0.125.
  ASSERT_TRUE(control<appkit::Slider>("styleRatioSlider").dragTo(12.5));
  EXPECT_EQ(text("styleRatio"), "13");
  EXPECT_FLOAT_EQ(gFraGpp->styleRatio, 0.13f);
  // The corner choice is available at ratio 0 and locked at 13, so it must follow each change of
  // the ratio.
  EXPECT_FALSE(control<appkit::Button>("cornerArrange_f").isEnabled());
  ASSERT_TRUE(control<appkit::Button>("styleRatioMidBtn").click());
  EXPECT_EQ(text("styleRatio"), "0");
  EXPECT_TRUE(control<appkit::Button>("cornerArrange_f").isEnabled());
  ASSERT_TRUE(control<appkit::Button>("styleRatioMinBtn").click());
  EXPECT_FLOAT_EQ(gFraGpp->styleRatio, -1);
}

TEST_F(SpacingPanel, FrameKeepsItsCyclingForAnUnknownSegment) {
  *gFraGpp = kFramePGDefaults;
  show("Live Frame");
  auto* controller = dynamic_cast<FramePGCtrlr*>(gPlugin->pgCtrlr);
  ASSERT_NE(controller, nullptr);
  // Sets a known value first, so that the refused 2 has something to leave in place.
  controller->set_roundStyle(0);
  controller->set_roundStyle(2);
  EXPECT_EQ(gFraGpp->roundStyle, 0);
}

TEST_F(SpacingPanel, TilingGapsConvertByWidthAndHeightAndRandomWidthsLockTheStaircase) {
  *gTilGpp = kTilingPGDefaults;
  show("Live Tiling");
  selectRectangle(200, 100);
  enter("hrzMoveRelative", "50");
  enter("vrtMoveRelative", "10");
  // Each gap has its own side: 50% of the width 200 is 100 pt, and 10% of the height 100 is 10 pt.
  // Using the width for both would make the second 20 pt.
  chooseStyle(1);
  EXPECT_EQ(text("hrzMoveAbsolute"), "100 pt");
  EXPECT_EQ(text("vrtMoveAbsolute"), "10 pt");
  chooseStyle(0);
  EXPECT_EQ(text("hrzMoveRelative"), "50");
  EXPECT_EQ(text("vrtMoveRelative"), "10");

  EXPECT_TRUE(control<appkit::Button>("offsetAddition_f").isEnabled());
  ASSERT_TRUE(control<appkit::Button>("scaling_f").click());
  EXPECT_FALSE(control<appkit::Button>("offsetAddition_f").isEnabled());
  // The maximum goes in first because it caps the minimum: 200 is then held to 150.
  enter("scaleMax", "150");
  enter("scaleMin", "200");
  EXPECT_EQ(text("scaleMin"), "150");
  // The lower limit is -1000%, kept in the record as the ratio -10.
  enter("scaleMin", "-2000");
  EXPECT_EQ(text("scaleMin"), "-1000");
  EXPECT_FLOAT_EQ(gTilGpp->scaleMin, -10);
  // The column of the clicked cell becomes the stored direction.
  ASSERT_TRUE(control<appkit::Matrix>("offsetDir").clickCell(0, 1));
  EXPECT_EQ(gTilGpp->offsetDir, 1);
}

}  // namespace
