// The help panel: the page table against the delivered folder, the page of a
// row, back and forward, printing, and all pages at once.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "ControllerTest.h"
#include "appkit/Print.h"
#include "appkit/URL.h"
#include "appkit/WebView.h"
#include "core/HelpContents.h"
#include "core/HelpCtrlr.h"
#include "core/MissingInstallation.h"
#include "ui/KALDORIX5_HelpViewController.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDeliveredHelp = fs::path(KX_RESOURCES_DIR) / "KALDORIX5_Help_US";

// The row must be inside the table: helpPageName gives null for others, and a string cannot be
// built from null.
std::string pageFile(int row) { return std::string(helpPageName(row)) + ".html"; }

// A page named twice would make the set smaller than the row count, and comparing it with the
// folder's listing catches both a missing page and one that no row names. The entry after the last
// row is negative and marks the end.
TEST(HelpPages, TheTableNamesEveryPageOfTheFolderOnce) {
  std::set<std::string> named;
  for (int row = 0; row < kHelpRowCount; ++row) {
    // Stops the test at a null name, since pageFile below would build a string from it.
    ASSERT_NE(helpPageName(row), nullptr) << row;
    EXPECT_TRUE(fs::is_regular_file(kDeliveredHelp / pageFile(row))) << pageFile(row);
    named.insert(pageFile(row));
  }
  EXPECT_EQ(named.size(), static_cast<size_t>(kHelpRowCount));
  std::set<std::string> delivered;
  for (const auto& entry : fs::directory_iterator(kDeliveredHelp)) delivered.insert(entry.path().filename().string());
  EXPECT_EQ(delivered, named);
  EXPECT_LT(ContentsIndex[kHelpRowCount], 0);
}

// Each link is taken as a bare file name in the folder, so a web address or a name followed by
// "#part" would fail as well.
TEST(HelpPages, LinkOnlyToPagesOfTheFolder) {
  const std::regex link("href=\"([^\"]*)\"");
  for (const auto& entry : fs::directory_iterator(kDeliveredHelp)) {
    const std::string text = readFile(entry.path());
    // Searching backwards from position 0 can match just at the start, so this tests how the text
    // begins.
    EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u) << entry.path();
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it)
      EXPECT_TRUE(fs::is_regular_file(kDeliveredHelp / (*it)[1].str())) << entry.path() << " -> " << (*it)[1];
  }
}

TEST(HelpPages, ARowOutsideTheTableHasNoPage) {
  // The row just before the table, the first one after it, and both ends of the 16-bit range.
  for (int row : {-32768, -1, kHelpRowCount, kHelpRowCount + 1, 1000, 32767}) EXPECT_EQ(helpPageName(row), nullptr);
}

class HelpPanel : public ControllerTest {
 protected:
  // ShowHelpPanel takes its row from g, so the index has to be stored before the call.
  void show(int32_t row) {
    g->helpTitleIndex = row;
    ASSERT_EQ(gPlugin->ShowHelpPanel(false), kNoErr);
  }
  // The cast is used without a null check, so the tests here open the panel before they ask for
  // its view.
  KALDORIX5_HelpViewController& view() {
    return *dynamic_cast<KALDORIX5_HelpViewController*>(gPlugin->helpCtrlr->viewController);
  }
  appkit::WebView& web() { return *view().webView(); }
  std::string page() { return web().currentPage() ? fs::path(web().currentPage()->url).filename().string() : ""; }
  appkit::Button& button(const char* identifier) { return helpPanel().container().find<appkit::Button>(identifier); }
  fs::path batchView() const { return plugin.userSettings() / "batchview.html"; }
  // The expected batch text: the page files of the plug-in's own folder joined in row order, with
  // nothing between them.
  std::string allPages() const {
    std::string text;
    for (int row = 0; row < kHelpRowCount; ++row) text += readFile(plugin.helpFolder() / pageFile(row));
    return text;
  }
};

TEST_F(HelpPanel, ShowsThePageOfTheRowFromTheFolderBesideThePlugIn) {
  show(4);
  EXPECT_EQ(web().currentPage()->url, appkit::fileURLWithPath(plugin.helpFolder() / "tool_warp.html"));
  EXPECT_FALSE(web().currentPage()->failed);
  button("indexPage").click();
  EXPECT_EQ(page(), "index.html");
}

// The view's 420 by 360 is both the opening and the smallest size. The largest is 5 * 420 = 2100
// by 4 * 360 = 1440, and a request for 5000 is cut down to it.
TEST_F(HelpPanel, OpensResizableFromItsViewsSizeUpToFiveByFourTimes) {
  show(0);
  EXPECT_EQ(helpPanel().size(), (appkit::Size{420, 360}));
  EXPECT_EQ(helpPanel().minimumSize(), (appkit::Size{420, 360}));
  EXPECT_EQ(helpPanel().maximumSize(), (appkit::Size{2100, 1440}));
  helpPanel().setSize({5000, 5000});
  EXPECT_EQ(helpPanel().size(), (appkit::Size{2100, 1440}));
}

TEST_F(HelpPanel, AToolPanelsHelpButtonShowsTheToolsPage) {
  ASSERT_EQ(plugin.host.selectTool("KALDORIX5: Wave Tool"), kNoErr);
  toolPanel().container().find<appkit::Button>("helpBtn").click();
  EXPECT_EQ(page(), "tool_wave.html");
}

class RowsOutsideTheTable : public HelpPanel, public ::testing::WithParamInterface<int16_t> {};

// The unchanged load count shows that no load was even tried. Such a row is ignored silently,
// unlike a valid row whose file is missing, which raises an alert.
TEST_P(RowsOutsideTheTable, ShowNothing) {
  show(2);
  const size_t loads = web().loads().size();
  view().displayContentsAtIndex(GetParam(), 1);
  EXPECT_EQ(web().loads().size(), loads);
  EXPECT_EQ(page(), "kaldorix5_conversion.html");
  EXPECT_TRUE(alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RowsOutsideTheTable, ::testing::Values(-1, 37, 38, 1000, 32767));

// Row 5 is in the table but its file is gone, so the user is told and the index page stays in
// view.
TEST_F(HelpPanel, AMissingPageIsReportedAndThePageShownStays) {
  show(0);
  fs::remove(plugin.helpFolder() / "tool_wave.html");
  view().displayContentsAtIndex(5, 1);
  EXPECT_EQ(page(), "index.html");
  EXPECT_EQ(alerts(), std::vector<std::string>{kMissingFilesMessage});
}

// Following a link adds to the history and enables back. Going back to the first page disables
// back again and enables forward.
TEST_F(HelpPanel, BackAndForwardFollowTheHistory) {
  show(0);
  EXPECT_FALSE(button("goBack").isEnabled());
  EXPECT_FALSE(button("goForward").isEnabled());
  web().followLink(appkit::fileURLWithPath(plugin.helpFolder() / "live_neon.html"));
  EXPECT_TRUE(button("goBack").isEnabled());
  EXPECT_FALSE(button("goForward").isEnabled());
  button("goBack").click();
  EXPECT_EQ(page(), "index.html");
  EXPECT_FALSE(button("goBack").isEnabled());
  EXPECT_TRUE(button("goForward").isEnabled());
  button("goForward").click();
  EXPECT_EQ(page(), "live_neon.html");
}

TEST_F(HelpPanel, PrintsThePageUpright) {
  show(21);
  // Starts from a landscape setting to show that printing the page turns it upright by itself.
  appkit::PrintInfo::shared().landscape = true;
  appkit::Application::shared().queueModal(appkit::ModalScript("Print").click("print"));
  button("printPage").click();
  ASSERT_EQ(appkit::Application::shared().printJobs().size(), 1u);
  EXPECT_EQ(appkit::Application::shared().printJobs()[0].content, web().currentPage()->url);
  EXPECT_FALSE(appkit::Application::shared().printJobs()[0].landscape);
}

// The joined text is loaded as HTML rather than from a file, yet it carries the address of the
// last row's page, which lies in the help folder.
TEST_F(HelpPanel, AllPagesShowInRowOrderWithTheLastPagesAddress) {
  show(0);
  button("batchView").click();
  ASSERT_TRUE(web().currentPage()->isHTMLText);
  EXPECT_EQ(web().currentPage()->html, allPages());
  EXPECT_EQ(web().currentPage()->url, appkit::fileURLWithPath(plugin.helpFolder() / "kaldorix5_support.html"));
}

struct KeysCase {
  const char* name;
  uint64_t keys;
  bool saved;
};

class BatchViewKeys : public HelpPanel, public ::testing::WithParamInterface<KeysCase> {};

// The old file is filled with 200000 characters. Saving must replace it completely, and without
// both keys it must stay exactly as it was.
TEST_P(BatchViewKeys, SaveAllPagesOnlyWithOptionAndCommand) {
  show(0);
  writeFile(batchView(), std::string(200000, 'x'));
  appkit::Application::shared().setModifierFlags(GetParam().keys);
  button("batchView").click();
  // The flags belong to the shared application, so they are released once the click is done.
  appkit::Application::shared().setModifierFlags(0);
  EXPECT_EQ(readFile(batchView()), GetParam().saved ? allPages() : std::string(200000, 'x'))
      << "a longer old file leaves no tail";
}

// The last argument names each case after its keys; such names may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, BatchViewKeys,
                         ::testing::Values(KeysCase{"none", 0, false},
                                           KeysCase{"option", appkit::ModifierFlag::option, false},
                                           KeysCase{"command", appkit::ModifierFlag::command, false},
                                           KeysCase{"option_and_command",
                                                    appkit::ModifierFlag::option | appkit::ModifierFlag::command,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the page files gone the button still loads a page, whose text is empty.
TEST_F(HelpPanel, WithoutTheFolderAllPagesGatherNothing) {
  show(0);
  fs::remove_all(plugin.helpFolder());
  button("batchView").click();
  EXPECT_EQ(web().currentPage()->html, "");
}

// A script's alert must not open a panel that would wait for an answer; its message ends up in the
// application's log.
TEST_F(HelpPanel, AScriptAlertOpensNothingAndGoesToTheLog) {
  show(0);
  web().runScriptAlert("hello");
  EXPECT_TRUE(web().alertPanelsShown().empty());
  const auto& log = appkit::Application::shared().logLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("webView:runJavaScriptAlertPanelWithMessage: hello") != std::string::npos;
  }));
}

}  // namespace
