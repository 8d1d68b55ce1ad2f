// The flyout menus of the tool, live-effect and help panels: the default
// settings, the user presets, the preset window, About, and turning the
// preset items off.
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "core/HelpCtrlr.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_EffectDialogController.h"

namespace {

using appkit::ModalScript;

// The menu for the three presets laid down in Border's file: the user presets stand between the
// last two separators.
const std::vector<std::string> kBorderItems = {"Default Settings",     "-", "Edit...", "-", "P0", "P1", "P2", "-",
                                               "About this plug-in..."};

class Flyouts : public ControllerTest {
 protected:
  // A script must be queued before the action that opens its window, because the window runs
  // inside that call. One left over fails the test in TearDown.
  void queue(ModalScript script) { appkit::Application::shared().queueModal(std::move(script)); }
};

TEST_F(Flyouts, OfALiveEffectPanelListTheEffectsPresets) {
  showBorder();
  EXPECT_EQ(items(pgPanel()), kBorderItems);
}

// The default amount of -2 goes into the record, then into the panel's field, and on to the
// selection as "update" while live update is on. The preset controller's parent is set just for
// the load and is null again afterwards.
TEST_F(Flyouts, DefaultSettingsLoadIntoTheRecordAndReachTheSelectionWithLiveUpdate) {
  showBorder();
  featureLog().clear();
  ASSERT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutDefaultSettings));
  EXPECT_EQ(gBorderRecord.amount, -2);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 2", "update"}));
  EXPECT_EQ(pgPanel().container().find<appkit::TextField>("amount").stringValue(), "-2");
  EXPECT_EQ(gPlugin->presetCtrlr->parent, nullptr);

  // Live update starts on, so one click turns it off; the same menu item then refreshes the panel
  // and sends no "update".
  pgPanel().container().find<appkit::Button>("liveUpdate_f").click();
  ASSERT_EQ(gPlugin->pgCtrlr->liveUpdate_f, 0);
  featureLog().clear();
  ASSERT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutDefaultSettings));
  EXPECT_EQ(featureLog(), std::vector<std::string>{"pg view 2"}) << "without live update only the panel changes";
}

// Item numbers count up from kFlyoutFirstUserPreset, so + 1 is the second preset, P1, whose amount
// is 1.
TEST_F(Flyouts, AUserPresetLoadsByItsPlace) {
  showBorder();
  featureLog().clear();
  ASSERT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutFirstUserPreset + 1));
  EXPECT_EQ(gBorderRecord.amount, 1);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 2", "update"}));
}

TEST_F(Flyouts, APresetThatCannotBeReadIsReportedAndTheRecordKept) {
  showBorder();
  gBorderRecord.amount = 55;
  // The file shrinks to one preset while the open menu still lists three. The file is read when an
  // item is chosen, so the third item runs past its end.
  lay(kBorderFile, 1);
  featureLog().clear();
  ASSERT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutFirstUserPreset + 2));
  EXPECT_EQ(alerts(), std::vector<std::string>{"Preset File Error!\n!eOF"});
  EXPECT_EQ(gBorderRecord.amount, 55);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 2", "update"})) << "the panel is refreshed all the same";
}

// The script runs while chooseFlyoutItem is still working, so the rows captured by reference are
// filled by the time it returns.
TEST_F(Flyouts, EditOpensThePresetWindowForThePanelsFeature) {
  showBorder();
  std::vector<std::string> rows;
  queue(ModalScript("KALDORIX5: Live Border Preset")
            .then([&](appkit::Window& window) {
              auto& table = window.find<TvLmKdX5TableView>("table");
              for (long row = 0; row < table.numberOfRows(); ++row) rows.push_back(*table.displayedValue(row, 0));
            })
            .click("closeBtn"));
  ASSERT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutEdit));
  EXPECT_EQ(rows, (std::vector<std::string>{"P0", "P1", "P2"}));
  EXPECT_EQ(gPlugin->pgCtrlr->result, 0);
  EXPECT_EQ(gPlugin->presetCtrlr->presetDialog, nullptr) << "the window is gone";
}

TEST_F(Flyouts, AboutOpensTheAboutWindowFromEveryPanel) {
  showBorder();
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  ASSERT_EQ(gPlugin->ShowHelpPanel(false), kNoErr);
  for (kxhost::HostPanel* panel : {&pgPanel(), &toolPanel(), &helpPanel()}) {
    // Each About window uses up one script, so the loop queues a new one per panel.
    queue(ModalScript("About KALDORIX5").click("okBtn"));
    ASSERT_TRUE(panel->chooseFlyoutItem(kFlyoutAbout)) << panel->title();
  }
  EXPECT_TRUE(pgPanel().isShown());
}

// The tool's record changes and its view is refreshed, but the log holds neither "update" nor
// "apply", the entries that mark a change to the selection.
TEST_F(Flyouts, OfAToolPanelLoadPresetsWithoutTouchingTheDocument) {
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  EXPECT_EQ(items(toolPanel()), (std::vector<std::string>{"Default Settings", "-", "Edit...", "-", "P0", "P1", "-",
                                                          "About this plug-in..."}));
  featureLog().clear();
  ASSERT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutFirstUserPreset + 1));
  EXPECT_EQ(static_cast<AmountRecord*>(g->toolParams[0])->amount, 1);
  ASSERT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutDefaultSettings));
  EXPECT_EQ(static_cast<AmountRecord*>(g->toolParams[0])->amount, -2);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"tool view 2", "tool view 2"}));

  queue(ModalScript("KALDORIX5: Warp Tool Preset").click("closeBtn"));
  ASSERT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutEdit));
}

// Passing 0 disables the items above About, separators included, and minimises the panel; a
// disabled item then refuses to be chosen. Passing 1 undoes both.
TEST_F(Flyouts, PresetItemsTurnOffAndOnTogetherWithTheMinimisedPanel) {
  showBorder();
  gPlugin->pgCtrlr->enablePresetMenuItems_and_changeMinimaize(0);
  EXPECT_EQ(items(pgPanel()), (std::vector<std::string>{"[Default Settings]", "[-]", "[Edit...]", "[-]", "[P0]", "[P1]",
                                                        "[P2]", "[-]", "About this plug-in..."}));
  EXPECT_TRUE(pgPanel().isMinimized());
  EXPECT_FALSE(pgPanel().chooseFlyoutItem(kFlyoutDefaultSettings));
  gPlugin->pgCtrlr->enablePresetMenuItems_and_changeMinimaize(1);
  EXPECT_EQ(items(pgPanel()), kBorderItems);
  EXPECT_FALSE(pgPanel().isMinimized());
}

TEST_F(Flyouts, UserPresetItemsAreRebuiltNotAdded) {
  showBorder();
  // No names at all removes the old user items and leaves the two separators around them side by
  // side.
  gPlugin->pgCtrlr->insertUserPresetMenuItems(nullptr, 0);
  EXPECT_EQ(items(pgPanel()),
            (std::vector<std::string>{"Default Settings", "-", "Edit...", "-", "-", "About this plug-in..."}));
  _PresetName_ names[3] = {};
  std::snprintf(names[0].name, sizeof names[0].name, "Rot");
  std::snprintf(names[1].name, sizeof names[1].name, "Gr\xC3\xBCn");
  std::snprintf(names[2].name, sizeof names[2].name, "Blau");
  gPlugin->pgCtrlr->insertUserPresetMenuItems(names, 3);
  // The second identical call must replace the first call's items; otherwise the three names would
  // appear twice.
  gPlugin->pgCtrlr->insertUserPresetMenuItems(names, 3);
  EXPECT_EQ(items(pgPanel()), (std::vector<std::string>{"Default Settings", "-", "Edit...", "-", "Rot", "Gr\xC3\xBCn",
                                                        "Blau", "-", "About this plug-in..."}));
  // Numbering starts afresh with each rebuild, so the third name is again found at + 2.
  EXPECT_EQ(pgPanel().flyout()->item(kFlyoutFirstUserPreset + 2)->title, "Blau");
}

TEST_F(Flyouts, OfTheHelpPanelHoldOnlyAbout) {
  ASSERT_EQ(gPlugin->ShowHelpPanel(false), kNoErr);
  EXPECT_EQ(items(helpPanel()), std::vector<std::string>{"About this plug-in..."});
  EXPECT_TRUE(helpPanel().isResizable());
}

// The callback takes the preset's position from zero. For the live effect it logs "apply", where
// the flyout logs "update"; for the tool it refreshes just the view.
TEST_F(Flyouts, PresetsChosenInThePresetWindowLoadOnlyWhileThePanelShows) {
  showBorder();
  featureLog().clear();
  gPlugin->pgCtrlr->callbackLoadPresetData(2);
  EXPECT_EQ(gBorderRecord.amount, 2);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 4", "apply"}));
  // Any host context entered for the load has been left again.
  EXPECT_EQ(plugin.host.appContextDepth(), 0u);

  // With the panel hidden, choosing preset 0 is ignored and the amount of 2 from the earlier load
  // stays.
  ASSERT_EQ(sAIPanel->Show(gPlugin->pgPanel, false), kNoErr);
  gPlugin->pgCtrlr->callbackLoadPresetData(0);
  EXPECT_EQ(gBorderRecord.amount, 2);

  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  featureLog().clear();
  gPlugin->toolCtrlr->callbackLoadPresetData(1);
  EXPECT_EQ(static_cast<AmountRecord*>(g->toolParams[0])->amount, 1);
  EXPECT_EQ(featureLog(), std::vector<std::string>{"tool view 4"});
}

TEST_F(Flyouts, TurningTraceOnWarnsOfManyPaths) {
  ToolCtrlr::traceAlert();
  EXPECT_EQ(alerts(), std::vector<std::string>{"Depending on target of Trace or the number of steps, a large number of "
                                               "paths will be created.\nPlease be extra cautious when used."});
}

// An effect dialog as its controller reaches it.
class PresetPopupDialog : public KALDORIX5_EffectDialogController {
 public:
  PresetPopupDialog() : KALDORIX5_EffectDialogController("", nullptr) {}
  // Collects the names instead of filling a real popup, so the test can compare them in order.
  void sendPresets(const _PresetName_* names, int count) override {
    for (int k = 0; k < count; ++k) popup.push_back(names[k].name);
  }
  std::vector<std::string> popup;
};

// Joins a record, its controller and a dialog without opening a window. The base class works
// through params and viewController, which point at members of this object.
class AmountDialogCtrlr : public KALDORIX4DialogCtrlr {
 public:
  AmountDialogCtrlr() {
    setUpAmountRecord(&record, "KALDORIX4_PST_Border.txt");
    params = &record;
    viewController = &dialog;
  }
  // The dialog member is destroyed before the base destructor runs, so the pointer is cleared
  // first to keep the base from reaching a dead object.
  ~AmountDialogCtrlr() override { viewController = nullptr; }
  AmountRecord record;
  PresetPopupDialog dialog;
};

TEST_F(Flyouts, ADialogsPresetPopupGetsTheNames) {
  AmountDialogCtrlr dialogCtrlr;
  // The names go to the parent, so it must be set before the update is asked for.
  dialogCtrlr.presetCtrlr->setParent(&dialogCtrlr);
  dialogCtrlr.presetCtrlr->updateTheParentMenu_and_thePresetPanelTable(1, 0);
  EXPECT_EQ(dialogCtrlr.dialog.popup, (std::vector<std::string>{"P0", "P1", "P2"}));
}

}  // namespace
