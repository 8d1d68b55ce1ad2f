// The three shared panels as the menus and the toolbox drive them: one
// controller of each family at a time, replaced in the same panel, and the
// panels' places kept from one run of the host to the next.
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "appkit/Screen.h"
#include "core/HelpCtrlr.h"
#include "core/PanelPrefixes.h"
#include "framework/Suites.h"
#include "support/TestHostOptions.h"

namespace {

using SharedPanels = ControllerTest;

// Choosing the same item three times shows, hides and shows the panel. The log holds no entry for
// the hiding, and the old controller is deleted before the new one sends its values.
TEST_F(SharedPanels, ALiveEffectsMenuItemShowsThenHidesItsPanel) {
  showBorder();
  ASSERT_NE(gPlugin->pgCtrlr, nullptr);
  EXPECT_TRUE(pgPanel().isShown());
  EXPECT_EQ(pgPanel().title(), "KALDORIX5: Live Border");
  // The controller works on the shared block found through pgBlockIndex, not on a copy of its own.
  EXPECT_EQ(gRecordsGiven, std::vector<void*>{g->pgParams[pgBlockIndex[kPGBorder]]});
  // Kept only for comparing addresses; the third choice deletes the controller it points to.
  PGCtrlr* shown = gPlugin->pgCtrlr;

  showBorder();
  EXPECT_FALSE(pgPanel().isShown());
  EXPECT_EQ(gPlugin->pgCtrlr, shown) << "hiding keeps the controller";
  EXPECT_EQ(g->currentPGIndex, kPGBorder);

  showBorder();
  EXPECT_TRUE(pgPanel().isShown());
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 9", "pg deleted " + kBorderFile, "pg view 9"}))
      << "a hidden panel is reopened with a new controller";
}

TEST_F(SharedPanels, AnotherEffectReplacesTheControllerInTheSamePanelAndSavesItsLastSetting) {
  showBorder();
  const AIPanelRef panel = gPlugin->pgPanel;
  // Set directly in the record, so the 41 found in the file later can only come from the save made
  // on switching.
  gBorderRecord.amount = 41;
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Circle"), kNoErr);
  EXPECT_EQ(gPlugin->pgPanel, panel);
  EXPECT_TRUE(pgPanel().isShown());
  EXPECT_EQ(pgPanel().title(), "KALDORIX5: Live Circle");
  EXPECT_EQ(g->currentPGIndex, kPGCircle);
  // A second subview would mean the old effect's controls were still in the panel under the new
  // ones.
  EXPECT_EQ(pgPanel().container().subviews().size(), 1u) << "the Border view left the panel";
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 9", "pg deleted " + kBorderFile, "pg view 9"}));
  EXPECT_NE(file(kBorderFile).find(block("Last Setting", "A\t41\r")), std::string::npos);

  // The same check in the other direction: going back to Border must save Circle's 7.
  gCircleRecord.amount = 7;
  showBorder();
  EXPECT_NE(file(kCircleFile).find(block("Last Setting", "A\t7\r")), std::string::npos);
  EXPECT_EQ(gBorderRecord.amount, 41) << "Border comes back with its last setting";
}

TEST_F(SharedPanels, ShowPanelNeverHides) {
  showBorder();
  // The second argument is false here, so a panel already shown stays up. The log has a second
  // refresh but no deletion, so the same controller serves it.
  ASSERT_EQ(gPlugin->ShowPGPanel(kPGBorder, false), kNoErr);
  EXPECT_TRUE(pgPanel().isShown());
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 9", "pg view 9"}));
}

TEST_F(SharedPanels, AnEffectWithoutAControllerLeavesNone) {
  showBorder();
  EXPECT_EQ(gPlugin->ShowPGPanel(kPGSymbolPath, true), kNotAvailableErr);
  EXPECT_EQ(gPlugin->pgCtrlr, nullptr);
  // The index moves to the requested effect even though no controller could be made, so a valid
  // index does not prove that pgCtrlr is set.
  EXPECT_EQ(g->currentPGIndex, kPGSymbolPath);
  // The numbers just outside the table at either end give null rather than reading past it.
  EXPECT_EQ(gPlugin->CreatePGCtrlr(-1), nullptr);
  EXPECT_EQ(gPlugin->CreatePGCtrlr(kPGCount), nullptr);
}

TEST_F(SharedPanels, AnEffectOpensWithoutADocument) {
  // Having no document counts as a normal state, unlike the document error in the next test: the
  // controller is made and no alert appears.
  plugin.host.closeDocument();
  showBorder();
  EXPECT_NE(gPlugin->pgCtrlr, nullptr);
  EXPECT_TRUE(alerts().empty());
}

TEST_F(SharedPanels, ADocumentErrorIsShownAndMakesNoController) {
  plugin.host.failures().add("GetDocument", kx_fourcc("Brk!"));
  showBorder();
  EXPECT_EQ(gPlugin->pgCtrlr, nullptr);
  // As with an effect that has no controller, the index is already set when the opening fails.
  EXPECT_EQ(g->currentPGIndex, kPGBorder);
  // Exactly one alert, carrying the host's code, so the error is not reported again further up.
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("Brk!"), std::string::npos);
}

TEST_F(SharedPanels, NothingIsShownWhileThe3DControllerSelectsItsTool) {
  // While the flag is set the call does nothing and still returns success, so a caller cannot tell
  // from the result that no panel was shown.
  g->selectingTool_f = 1;
  EXPECT_EQ(gPlugin->ShowPGPanel(kPGBorder, true), kNoErr);
  EXPECT_EQ(gPlugin->pgCtrlr, nullptr);
}

TEST_F(SharedPanels, SelectingAToolShowsItsPanelAndTheSameToolOnlyRefreshesIt) {
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  ASSERT_NE(gPlugin->toolCtrlr, nullptr);
  EXPECT_TRUE(toolPanel().isShown());
  EXPECT_EQ(toolPanel().title(), "KALDORIX5: Warp Tool");
  EXPECT_NE(g->toolParams[0], nullptr) << "the controller published its record";
  // Compared below to show that asking for the same tool keeps its controller. The two refreshes
  // without a deletion in the log say the same.
  ToolCtrlr* warp = gPlugin->toolCtrlr;

  ASSERT_EQ(gPlugin->ShowToolPanel(kToolWarp), kNoErr);
  EXPECT_EQ(gPlugin->toolCtrlr, warp);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"tool view 1", "tool view 1"}));
}

TEST_F(SharedPanels, AnotherToolReplacesTheControllerAndSavesItsLastSetting) {
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  // The record belongs to the current controller, so it must be written before the next tool is
  // selected; the slot is null afterwards.
  static_cast<AmountRecord*>(g->toolParams[0])->amount = 12;
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Wave Tool"), kNoErr);
  // Each tool has its own slot. The old one is cleared when its controller goes, so nothing is
  // left pointing at a deleted record.
  EXPECT_EQ(g->toolParams[0], nullptr);
  EXPECT_NE(g->toolParams[1], nullptr);
  EXPECT_EQ(toolPanel().title(), "KALDORIX5: Wave Tool");
  EXPECT_TRUE(toolPanel().isShown());
  EXPECT_FALSE(toolPanel().isMinimized());
  EXPECT_NE(file(kWarpFile).find(block("Last Setting", "A\t12\r")), std::string::npos);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"tool view 1", "tool deleted " + kWarpFile, "tool view 1"}));
}

TEST_F(SharedPanels, DeselectingAToolHidesItsPanelAndTurnsItsPresetItemsOff) {
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  ASSERT_EQ(plugin.host.deselectTool(), kNoErr);
  EXPECT_EQ(gPlugin->toolCtrlr, nullptr);
  EXPECT_FALSE(toolPanel().isShown());
  // The panel is minimized as well as hidden, which is why the test above checks that a newly
  // selected tool's panel is not.
  EXPECT_TRUE(toolPanel().isMinimized());
  // Brackets mark the items that are off. About stays on because it needs no controller.
  EXPECT_EQ(items(toolPanel()), (std::vector<std::string>{"[Default Settings]", "[-]", "[Edit...]", "[-]", "[P0]",
                                                          "[P1]", "[-]", "About this plug-in..."}));
}

// After a switch the flyout serves the controller now shown, and after the
// controller is gone it serves nobody.
TEST_F(SharedPanels, TheFlyoutNeverReachesADeletedController) {
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  ASSERT_EQ(plugin.host.deselectTool(), kNoErr);
  featureLog().clear();
  // The choice is accepted with no controller behind the panel, and the empty log shows that no
  // feature was called.
  EXPECT_TRUE(toolPanel().chooseFlyoutItem(kFlyoutAbout));
  EXPECT_TRUE(featureLog().empty());

  showBorder();
  ASSERT_EQ(plugin.host.chooseMenuItem("Live Circle"), kNoErr);
  featureLog().clear();
  EXPECT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutDefaultSettings));
  // The defaults are sent to the panel before the art is updated. The -2 in Circle's record shows
  // that the flyout reached Circle and not the Border controller it replaced.
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 2", "update"}));
  EXPECT_EQ(gCircleRecord.amount, -2);
}

TEST_F(SharedPanels, HelpFromTheMenuShowsThenHidesTheHelpPanel) {
  ASSERT_EQ(plugin.host.chooseMenuItem("Help"), kNoErr);
  ASSERT_NE(gPlugin->helpCtrlr, nullptr);
  EXPECT_TRUE(helpPanel().isShown());
  EXPECT_EQ(helpPanel().title(), "KALDORIX5: Help");
  ASSERT_EQ(plugin.host.chooseMenuItem("Help"), kNoErr);
  EXPECT_FALSE(helpPanel().isShown());
  // The third choice brings the panel back, so hiding it has not used up the menu item.
  ASSERT_EQ(plugin.host.chooseMenuItem("Help"), kNoErr);
  EXPECT_TRUE(helpPanel().isShown());
}

TEST_F(SharedPanels, APanelsHelpButtonShowsHelpAtItsPage) {
  ASSERT_EQ(plugin.host.chooseMenuItem("Help"), kNoErr);
  showBorder();
  pgPanel().container().find<appkit::Button>("helpBtn").click();
  EXPECT_TRUE(helpPanel().isShown());
  // Help pages have numbers of their own, so the effect number goes through PGHelpIndex first.
  EXPECT_EQ(gPlugin->helpCtrlr->helpParams->titleIndex, PGHelpIndex[kPGBorder]);
  // The menu item would hide a shown panel; the button must leave it up.
  pgPanel().container().find<appkit::Button>("helpBtn").click();
  EXPECT_TRUE(helpPanel().isShown()) << "a help button never hides help";
}

TEST_F(SharedPanels, HelpParametersGoWithTheirController) {
  ASSERT_EQ(gPlugin->ShowHelpPanel(false), kNoErr);
  EXPECT_EQ(g->helpParams, gPlugin->helpCtrlr->helpParams);
  gPlugin->helpCtrlr->set_titleIndex(-1);
  // An index below zero is kept as 0, the first page.
  EXPECT_EQ(g->helpParams->titleIndex, 0);
  // Hidden through the panel suite, so the next call has to open it again and makes a new
  // controller.
  ASSERT_EQ(sAIPanel->Show(gPlugin->helpPanel, false), kNoErr);
  g->helpTitleIndex = 5;
  ASSERT_EQ(gPlugin->ShowHelpPanel(false), kNoErr);
  EXPECT_EQ(g->helpParams, gPlugin->helpCtrlr->helpParams) << "a new controller publishes its own";
  // The new controller starts from the page number left in the globals, not from the 0 its
  // predecessor held.
  EXPECT_EQ(g->helpParams->titleIndex, 5);
}

TEST_F(SharedPanels, FirstOpenAtTheDefaultPlaceWhenNoneIsStored) {
  showBorder();
  // An eighth of the main screen in each direction, cut to whole points: a width of 1366 gives
  // 170.75 and so 170.
  const AIPoint expected{static_cast<int32_t>(appkit::Screen::mainScreen()->frame.size.width * 0.125),
                         static_cast<int32_t>(appkit::Screen::mainScreen()->frame.size.height * 0.125)};
  EXPECT_EQ(cQVRUIUtils::getLocationOfPanel(gPlugin->pgPanel, nullptr), expected);
}

TEST_F(SharedPanels, ShuttingDownStoresOnlyThePanelsThatWereOpened) {
  showBorder();
  // Moved off the default place, so the stored point cannot be mistaken for it.
  ASSERT_EQ(cQVRUIUtils::Move(gPlugin->pgPanel, {300, 200}), kNoErr);
  std::vector<std::string> hostLog;
  plugin.host.setLog([&](const std::string& line) { hostLog.push_back(line); });
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  // The logger refers to a local vector, so it is removed before that vector goes out of scope.
  plugin.host.setLog(nullptr);
  auto stored = plugin.host.preferences().get<AIPoint>(kPGPanelPrefix, kPanelLocationKey);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, (AIPoint{300, 200}));
  // Panels that were not opened leave no entry, so their next first opening still uses the default
  // place.
  EXPECT_FALSE(plugin.host.preferences().get<AIPoint>(kToolPanelPrefix, kPanelLocationKey).has_value());
  EXPECT_FALSE(plugin.host.preferences().get<AIPoint>(kHelpPanelPrefix, kPanelLocationKey).has_value());
  for (const std::string& line : hostLog) EXPECT_EQ(line.find("panels not destroyed"), std::string::npos) << line;
  // The controller's deletion is the last entry, so no feature call follows it during shutdown.
  EXPECT_EQ(featureLog().back(), "pg deleted " + kBorderFile);
}

}  // namespace

// Starts the plug-in in the host and opens the tool, live-effect and help panels.
void openThreePanels(kxhost::Host& host, const std::filesystem::path& pluginFile) {
  ASSERT_EQ(host.attachPlugin(PluginMain, pluginFile, &presetFilesSynced), kNoErr);
  // The nibs go in after the plug-in is attached and before the first panel is opened, since the
  // panels are built from them.
  addAmountNibs(*appkit::Bundle::withIdentifier(pluginBundle()->bundleIdentifier()));
  ASSERT_EQ(host.selectTool("KALDORIX5: Warp Tool"), kNoErr);
  ASSERT_EQ(host.chooseMenuItem("Live Border"), kNoErr);
  ASSERT_EQ(host.chooseMenuItem("Help"), kNoErr);
}

// Two runs of the host on the same folders: the places of the panels the
// first run left come back in the second.
TEST(PanelLocations, SurviveARestartOfTheHost) {
  // Both folders are declared outside the inner block, so they outlive the first host and the
  // second finds the same files.
  TempFolder home;
  TempFolder pluginFolder;
  std::filesystem::copy(std::filesystem::path(KX_RESOURCES_DIR), pluginFolder.path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path pluginFile = pluginFolder.path() / "KALDORIX5-CC.so";
  // Three different points, so that two panels swapping their stored places would be noticed.
  const AIPoint places[] = {{310, 220}, {420, 140}, {150, 330}};
  AmountFeaturePlugged feature;
  {
    // The block destroys the first host before the second is made, so nothing can carry over in
    // that host's memory.
    kxhost::Host host(testHostOptions({home.path()}));
    ASSERT_NO_FATAL_FAILURE(openThreePanels(host, pluginFile));
    ASSERT_EQ(cQVRUIUtils::Move(gPlugin->toolPanel, places[0]), kNoErr);
    ASSERT_EQ(cQVRUIUtils::Move(gPlugin->pgPanel, places[1]), kNoErr);
    ASSERT_EQ(cQVRUIUtils::Move(gPlugin->helpPanel, places[2]), kNoErr);
    // Quitting is what stores the places, so it must come after the moves.
    ASSERT_EQ(host.quitApplication(), kNoErr);
  }
  kxhost::Host host(testHostOptions({home.path()}));
  ASSERT_NO_FATAL_FAILURE(openThreePanels(host, pluginFile));
  // No panel is moved in this run, so the places can only come from what the first run stored.
  EXPECT_EQ(cQVRUIUtils::getLocationOfPanel(gPlugin->toolPanel, nullptr), places[0]);
  EXPECT_EQ(cQVRUIUtils::getLocationOfPanel(gPlugin->pgPanel, nullptr), places[1]);
  EXPECT_EQ(cQVRUIUtils::getLocationOfPanel(gPlugin->helpPanel, nullptr), places[2]);
  ASSERT_EQ(host.quitApplication(), kNoErr);
}
