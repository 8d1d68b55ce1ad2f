// The Warp panel's own controls: the margin, the perspective switch that two
// kinds do without, and presets loaded from the panel's menu and the preset
// window, which show held to the setters' ranges.
#include <gtest/gtest.h>

#include "ToolPanelTest.h"
#include "appkit/ModalScript.h"
#include "appkit/PopUpButton.h"
#include "appkit/Stepper.h"
#include "core/PresetTestSupport.h"
#include "tools/warp/WarpToolCtrlr.h"
#include "ui/TvLmKdX5TableView.h"

namespace {

// Checks the margin, the perspective switch and preset loading against the Warp record. The
// fixture adds a user preset whose values lie beyond the panel's limits, then selects the tool.
// Tests set controls by hand or load that preset from the menu or the preset window. The margin
// shows as a percentage but is stored as a ratio, so 4000 in the field is 40 in the record.
class WarpPanel : public ToolPanelTest {
 protected:
  void SetUp() override {
    ToolPanelTest::SetUp();
    const auto path = plugin.userSettings() / "KALDORIX4_PST_WarpTool.txt";
    // The block is appended so that presets already in the file remain. Its 99 must come back as a
    // margin ratio of 40, its 0.1 as a distance of 1 pt and its 12.9 as 12 steps in the field.
    writeFile(path,
              readFile(path) + block("Far", "A\t14\rB\t99.000000\rC\t0\rD\t1\rE\t0\rF\t0.100000\rG\t12.900000\r"));
    select("KALDORIX5: Warp Tool");
  }
  WarpToolParams& record() { return dynamic_cast<WarpToolCtrlr&>(*gPlugin->toolCtrlr).record(); }
  appkit::Button& perspective() { return control<appkit::Button>("perspective_f"); }
};

TEST_F(WarpPanel, TheMarginIsHeldTo0To4000Percent) {
  EXPECT_EQ(shown("marginRatio"), "5");
  enter("marginRatio", "5000");
  EXPECT_EQ(shown("marginRatio"), "4000");
  EXPECT_EQ(record().marginRatio, 40);
  enter("marginRatio", "-3");
  EXPECT_EQ(shown("marginRatio"), "0");
  EXPECT_EQ(record().marginRatio, 0);
  ASSERT_TRUE(control<appkit::Stepper>("marginRatioStepper").clickUp());
  EXPECT_EQ(shown("marginRatio"), "1");
  EXPECT_FLOAT_EQ(record().marginRatio, 0.01f);
}

TEST_F(WarpPanel, KindsThirteenAndTwentyOneDisablePerspectiveWithoutChangingIt) {
  // Perspective starts on, so this click turns it off. The loop then shows that neither kind turns
  // it back on while disabling its button.
  ASSERT_TRUE(perspective().click());
  EXPECT_EQ(record().perspective_f, 0);
  // Buttons count from 1 and kinds from 0, so wpBtn14 and wpBtn22 choose kinds 13 and 21. wpBtn15
  // chooses kind 14, which allows perspective again.
  for (const char* kindButton : {"wpBtn14", "wpBtn22"}) {
    ASSERT_TRUE(control<appkit::Button>(kindButton).click());
    EXPECT_FALSE(perspective().isEnabled()) << kindButton;
    EXPECT_FALSE(perspective().isOn());
    EXPECT_EQ(record().perspective_f, 0);
    ASSERT_TRUE(control<appkit::Button>("wpBtn15").click());
    EXPECT_TRUE(perspective().isEnabled());
  }
}

TEST_F(WarpPanel, DefaultSettingsFromTheMenuKeepTheKindAndTurnPerspectiveOn) {
  // Kind, perspective and margin are all moved off their defaults first, so the checks can tell
  // what the menu item restores from what it leaves alone.
  control<appkit::Button>("wpBtn15").click();
  perspective().click();
  enter("marginRatio", "250");
  ASSERT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutDefaultSettings));
  EXPECT_EQ(record().transform, 14);
  EXPECT_TRUE(control<appkit::Button>("wpBtn15").isOn());
  EXPECT_TRUE(perspective().isOn());
  EXPECT_EQ(shown("marginRatio"), "5");
}

TEST_F(WarpPanel, AUserPresetFromTheMenuShowsHeldToTheRanges) {
  ASSERT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutFirstUserPreset));
  // The limit reaches the record too, not just the field: the 99 in the preset is stored as 40.
  EXPECT_EQ(record().marginRatio, 40);
  EXPECT_EQ(shown("marginRatio"), "4000");
  EXPECT_TRUE(control<appkit::Button>("wpBtn15").isOn());
  EXPECT_FALSE(perspective().isOn());
  EXPECT_TRUE(control<appkit::Button>("trace_f").isOn());
  EXPECT_EQ(shown("traceLeave"), "1 pt");
  EXPECT_TRUE(control<appkit::TextField>("traceStep").isHidden()) << "the preset traces freely";
}

TEST_F(WarpPanel, APresetLoadedInThePresetWindowShowsHeldToTheRanges) {
  // The script is queued before the menu item is chosen, because choosing it opens the modal
  // window that the script works through.
  appkit::Application::shared().queueModal(
      appkit::ModalScript("KALDORIX5: Warp Tool Preset")
          .then([](appkit::Window& w) { w.find<TvLmKdX5TableView>("table").clickRow(0, 2); })
          .click("closeBtn"));
  ASSERT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutEdit));
  EXPECT_EQ(record().marginRatio, 40);
  EXPECT_EQ(shown("marginRatio"), "4000");
  EXPECT_FLOAT_EQ(static_cast<float>(record().traceStep), 12.9f) << "a whole count is only asked of the panel";
  // The preset's free trace hides the step row. Choosing a step kind brings it up, and the field
  // shows 12 for the stored 12.9.
  control<appkit::PopUpButton>("traceKind").choose(1);
  EXPECT_EQ(shown("traceStep"), "12");
}

}  // namespace
