// The Fractalize dialog through the toolkit: its place, its preset popup, the
// help pane, the fields' clamped values and what OK and Cancel commit.
#include <gtest/gtest.h>

#include <string>

#include "AIMenu.h"
#include "FractalizeTestSupport.h"
#include "appkit/Application.h"
#include "appkit/Button.h"
#include "appkit/ModalScript.h"
#include "appkit/PopUpButton.h"
#include "appkit/Screen.h"
#include "appkit/WebView.h"
#include "core/KALDORIX4Plugin.h"
#include "effects/FractalizeEffectCtrlr.h"
#include "ui/KALDORIX5_EffectDialogController.h"

namespace {

using appkit::ModalScript;
using appkit::Window;

// The dialog keeps its position under this prefix. storeLocation has to use the same one, or the
// dialog would not see the positions the test stores.
constexpr char kPrefix[] = "__TvLm_KALDORIX4Fractalize_v46_PrefsPrefix__";

// Each test starts with a selected line, because the filter answers with an error when no path is
// selected.
class FractalizeDialog : public FractalizeAppTest {
 protected:
  void SetUp() override {
    FractalizeAppTest::SetUp();
    selectedLine();
  }
  // Runs the filter's dialog with the steps, then the given way out.
  AIErr runFilter(ModalScript script) {
    // The script has to be queued first: choosing the menu item runs the dialog to its end and
    // returns only then, with the filter's answer.
    appkit::Application::shared().queueModal(std::move(script));
    return plugin.host.chooseMenuItem("TvLm Fractalize Filter");
  }
  // The cast is to a reference, so a window with another kind of controller throws instead of
  // giving a null pointer.
  static KALDORIX5_EffectDialogController& dialog(Window& w) {
    return dynamic_cast<KALDORIX5_EffectDialogController&>(*w.windowController());
  }
  // A failed assertion here leaves only this helper; the calling test goes on.
  void storeLocation(int32_t h, int32_t v) {
    const AIPoint where{h, v};
    ASSERT_EQ(sAIPreference->PutPointPreference(kPrefix, "Location", &where), kNoErr);
  }
};

// The second run measures the window, moves it and cancels, which shows that the position is
// stored on Cancel too. The cases then store a position directly and look at where the next dialog
// opens.
TEST_F(FractalizeDialog, OpensWhereItWasClosedWhenThatFitsTheScreen) {
  const appkit::Rect screen = appkit::Screen::mainScreen()->frame;
  appkit::Point shown{};
  auto origin = [&](Window& w) { shown = w.frame().origin; };
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle).then(origin).click("okBtn")), kNoErr);
  double width = 0, height = 0;
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle)
                          .then([&](Window& w) {
                            width = w.frame().size.width;
                            height = w.frame().size.height;
                            w.setFrameOrigin({40, 60});
                          })
                          .click("cancelBtn")),
            kCanceledErr);
  EXPECT_EQ(plugin.host.preferences().get<AIPoint>(kPrefix, "Location")->h, 40);

  // The limits are tested from both sides. The window may touch the right edge of the screen but
  // not pass it by one point, so the largest h is the screen's width less the window's. The
  // largest v is the screen's height itself, with nothing taken off for the window.
  const struct {
    double h, v;
    bool kept;
  } cases[] = {{40, 60, true},
               {screen.size.width - width, screen.size.height, true},
               {screen.size.width - width + 1, 100, false},
               {-1, 100, false},
               {10, screen.size.height + 1, false}};
  for (const auto& c : cases) {
    // Positions are stored as whole points but compared with the uncast values, so the screen and
    // window sizes have to be whole numbers for the kept cases to match.
    storeLocation(int32_t(c.h), int32_t(c.v));
    ASSERT_EQ(runFilter(ModalScript(kFilterTitle).then(origin).click("okBtn")), kNoErr);
    // A position that does not fit is dropped as a whole, not moved to the nearest edge: the
    // window opens in the middle of the screen.
    const appkit::Point expected = c.kept ? appkit::Point{c.h, c.v}
                                          : appkit::Point{(screen.size.width - width) * 0.5,
                                                          (screen.size.height - height) * 0.5};
    EXPECT_EQ(shown.x, expected.x) << c.h << " " << c.v;
    EXPECT_EQ(shown.y, expected.y) << c.h << " " << c.v;
  }
}

// With no presets the popup has six items: Default Settings, Edit, About and three separators, two
// of which then stand next to each other. Presets go between those two.
TEST_F(FractalizeDialog, PresetPopupKeepsItsFixedItemsAroundThePresets) {
  std::vector<std::string> titles;
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle)
                          .then([&](Window& w) {
                            _PresetName_ names[5] = {};
                            for (int i = 0; i < 5; ++i) std::snprintf(names[i].name, sizeof names[i].name, "P%d", i);
                            dialog(w).sendPresets(names, 0);
                            EXPECT_EQ(w.find<appkit::PopUpButton>("presetPopUpBtn").numberOfItems(), 6);
                            // Five presets are put in first so that the next call has something to
                            // replace. If it only added, P0 and P1 would still be in the list.
                            dialog(w).sendPresets(names, 5);
                            dialog(w).sendPresets(names + 2, 3);
                            auto& popup = w.find<appkit::PopUpButton>("presetPopUpBtn");
                            for (long k = 0; k < popup.numberOfItems(); ++k)
                              titles.push_back(popup.itemAtIndex(k)->isSeparatorItem() ? "-" : popup.itemAtIndex(k)->title());
                          })
                          .click("okBtn")),
            kNoErr);
  const std::vector<std::string> expected = {"Default Settings", "-", "Edit...", "-", "P2", "P3", "P4", "-",
                                             "About this plug-in..."};
  EXPECT_EQ(titles, expected);
}

// The pane starts folded. The controller's initWidth is the width with the pane open, so the
// folded window is narrower, and the second click has to give back exactly the first width.
TEST_F(FractalizeDialog, HelpPaneFoldsOutAndBackWithItsPage) {
  double folded = 0, opened = 0, refolded = 0, initWidth = 0;
  std::string page;
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle)
                          .then([&](Window& w) {
                            folded = w.frame().size.width;
                            initWidth = dialog(w).initWidth;
                          })
                          .click("helpBtn")
                          .then([&](Window& w) {
                            opened = w.frame().size.width;
                            // With the pane open the window may be widened up to three times the
                            // full width.
                            EXPECT_EQ(w.maxSize().width, 3 * initWidth);
                            page = w.find<appkit::WebView>("webView").currentPage()->url;
                          })
                          .click("helpBtn")
                          .then([&](Window& w) { refolded = w.frame().size.width; })
                          .click("okBtn")),
            kNoErr);
  EXPECT_LT(folded, initWidth);
  EXPECT_EQ(opened, initWidth);
  EXPECT_EQ(refolded, folded);
  EXPECT_NE(page.find("filter_fractalize.html"), std::string::npos) << page;
}

// Return commits each field, and the field is then rewritten from the value the setter kept: 5000
// shows as 4000 and 200 as 144. The record is checked as well, so that the display alone cannot
// satisfy the test.
TEST_F(FractalizeDialog, FieldsShowWhatTheSettersKept) {
  std::string height, density;
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle)
                          .type("fracGenHeight", "5000")
                          .press(appkit::Key::returnKey)
                          .type("fracDensity", "200")
                          .press(appkit::Key::returnKey)
                          .then([&](Window& w) {
                            height = w.find<appkit::TextField>("fracGenHeight").stringValue();
                            density = w.find<appkit::TextField>("fracDensity").stringValue();
                          })
                          .click("okBtn")),
            kNoErr);
  EXPECT_EQ(height, "4000");
  EXPECT_EQ(density, "144");
  EXPECT_EQ(controller()->record->genHeight, 4000);
}

// OK commits a field still being edited; Cancel leaves the record as it was.
TEST_F(FractalizeDialog, OkCommitsTheFieldBeingEdited) {
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle).type("gapSpaceRatio", "30").click("okBtn")), kNoErr);
  EXPECT_EQ(controller()->record->gapSpaceRatio, 30);
  // The controller's record outlives the dialog, so the 30 committed by the run before is what
  // Cancel has to leave in place.
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle).type("gapSpaceRatio", "70").click("cancelBtn")), kCanceledErr);
  EXPECT_EQ(controller()->record->gapSpaceRatio, 30);
}

TEST_F(FractalizeDialog, ReverseFollowsTheGeneratorsTable) {
  // Each flag starts at the opposite of what is expected, so a script step that never ran fails
  // the test.
  bool enabledFor1 = true, enabledFor3 = false, stateKept = false;
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle)
                          .then([&](Window& w) {
                            auto& reverse = w.find<appkit::Button>("reverseV_f");
                            // The popup counts from 0 and the generators from 1, so index 2 is
                            // generator 3 and index 0 is generator 1.
                            w.find<appkit::PopUpButton>("fracGenerator").choose(2);
                            enabledFor3 = reverse.isEnabled();
                            reverse.click();
                            w.find<appkit::PopUpButton>("fracGenerator").choose(0);
                            enabledFor1 = reverse.isEnabled();
                            // Switching to a generator that cannot be reversed disables the button
                            // but leaves it on, so the choice is still there if the user goes
                            // back.
                            stateKept = reverse.isOn();
                          })
                          .click("okBtn")),
            kNoErr);
  EXPECT_TRUE(enabledFor3);
  EXPECT_FALSE(enabledFor1);
  EXPECT_TRUE(stateKept);
}

TEST_F(FractalizeDialog, DefaultSettingsFromThePopupRefreshEveryControl) {
  // Set directly in the record before the dialog opens, so level 4 is what the default settings
  // have to replace.
  controller()->record->generator = 3;
  controller()->record->level = 4;
  std::string level;
  bool reverseEnabled = false;
  ASSERT_EQ(runFilter(ModalScript(kFilterTitle)
                          .then([&](Window& w) {
                            // Index 0 is Default Settings. The controls are read right after the
                            // choice, with the dialog still open, to see that they were refreshed
                            // and not only the record.
                            w.find<appkit::PopUpButton>("presetPopUpBtn").choose(0);
                            level = w.find<appkit::PopUpButton>("fracLevel").titleOfSelectedItem();
                            reverseEnabled = w.find<appkit::Button>("reverseV_f").isEnabled();
                          })
                          .click("okBtn")),
            kNoErr);
  EXPECT_EQ(level, "1");
  EXPECT_TRUE(reverseEnabled);  // generator 3 kept, and reversible
  EXPECT_EQ(controller()->record->generator, 3);
}

// The live preview turns an outline view into the preview view and keeps the
// other bits of the style.
TEST_F(FractalizeDialog, LivePreviewLeavesTheOutlineView) {
  // Bit 0x0001 is the outline view and 0x0010 stands for the bits that have to survive. The style
  // goes from 0x0011 to 0x0012.
  document().view().style = 0x0001 | 0x0010;
  // This is the live effect's dialog and not the filter's, so runFilter cannot be used: both the
  // window title and the menu item differ.
  appkit::Application::shared().queueModal(ModalScript("KALDORIX5: Fractalize Effect").click("okBtn"));
  ASSERT_EQ(plugin.host.chooseMenuItem("KALDORIX4"), kNoErr);
  EXPECT_EQ(document().view().style, 0x0002 | 0x0010);
}

}  // namespace
