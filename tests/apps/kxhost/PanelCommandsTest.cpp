// Scripts that use the plug-in's panels and modal windows: the preset window
// of a feature of the tests' own, opened from its panel's menu.
#include <gtest/gtest.h>

#include "ScriptTest.h"
#include "appkit/Application.h"
#include "core/PresetTestSupport.h"
#include "ui/AmountFeature.h"

namespace {

// The feature is plugged in before the plug-in starts and out after it quits.
class PanelScript : public ::testing::Test, protected ScriptOutput {
 protected:
  // A failed ASSERT here ends SetUp and gtest skips the test body, so no script runs against a
  // host that did not start. The preset file must be written before a script opens the window that
  // lists it.
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    addAmountNibs(*appkit::Bundle::withIdentifier(pluginBundle()->bundleIdentifier()));
    writeFile(plugin.userSettings() / "KALDORIX4_PST_Border.txt", presetTextWithUsers("KALDORIX4_PST_Border.txt", 2));
  }
  bool run(const std::string& text) { return runLines(plugin.host, text); }
  std::string border() const { return readFile(plugin.userSettings() / "KALDORIX4_PST_Border.txt"); }

  // Members are built in this order and destroyed in reverse, which is what keeps the feature
  // there for the plug-in's whole life; swapping the two lines would break that.
  AmountFeaturePlugged feature;
  InProcessPlugin plugin;
};

// The window's steps and the names are queued first and used when the flyout on the last line
// opens the window. The new preset makes the rows P0, P1, Warm; dragging row 0 to place 3 puts P0
// behind the last, so the double-click on row 1 hits Warm.
TEST_F(PanelScript, UsesThePresetWindowOfAPanel) {
  // Starts away from the -1 checked at the end, so that a value left in the record cannot pass for
  // a loaded preset.
  gBorderRecord.amount = 0;
  ASSERT_TRUE(
      run("menu \"Live Border\"\n"
          "panel \"KALDORIX5: Live Border\"\n"
          "window \"KALDORIX5: Live Border Preset\"\n"
          "  rows table\n"
          "  click newBtn\n"
          "  optionclick table 0\n"
          "  drag table 0 3\n"
          "  doubleclick table 1\n"
          "  rows table\n"
          "  click closeBtn\n"
          "end\n"
          "name Warm\n"
          "name keep\n"
          "flyout \"KALDORIX5: Live Border\" Edit...\n"))
      << output.str();
  // The panel's line comes first because the queued rows steps print only once the window is open.
  EXPECT_EQ(output.str(),
            "panel KALDORIX5: Live Border: shown, 240 x 120\n"
            "table: \"P0\" \"P1\"\n"
            "table: \"P1\" \"Warm\" \"P0\"\n");
  // The user presets are written in the table's order after the drag, behind the part that a file
  // without any has.
  EXPECT_EQ(border(), presetTextWithUsers("KALDORIX4_PST_Border.txt", 0) + block("P1", "A\t1\r") +
                          block("Warm", "A\t-1\r") + block("P0", "A\t-1\r"));
  EXPECT_EQ(gBorderRecord.amount, -1) << "the double-click loaded Warm";
}

// The import button opens a second window while the first still has steps to run, so each has its
// own block, and the first window's rows step prints the table after the import. Of the three
// blocks in the file only Q0 joins the table.
TEST_F(PanelScript, ImportsThroughTheImportWindow) {
  const std::filesystem::path elsewhere = plugin.home.path() / "Elsewhere";
  std::filesystem::create_directories(elsewhere);
  writeFile(
      elsewhere / "KALDORIX4_PST_Border.txt",
      presetText("KALDORIX4_PST_Border.txt", {block("Default Setting"), block("Last Setting"), block("Q0", "A\t7\r")}));
  ASSERT_TRUE(
      run("menu \"Live Border\"\n"
          "window \"KALDORIX5: Live Border Preset\"\n"
          "  click importBtn\n"
          "  rows table\n"
          "  click closeBtn\n"
          "end\n"
          "window \"Import Presets\"\n"
          "  choose table 0\n"
          "  click okBtn\n"
          "end\n"
          "folder " +
          elsewhere.string() +
          "\n"
          "flyout \"KALDORIX5: Live Border\" Edit...\n"))
      << output.str();
  EXPECT_EQ(output.str(), "table: \"P0\" \"P1\" \"Q0\"\n");
}

TEST_F(PanelScript, ReportsStepsNoWindowTookAndWindowsWithoutSteps) {
  // Steps left over when the script ends fail it, at the line that opened their block.
  EXPECT_FALSE(run("window \"Nowhere\"\n  click okBtn\nend\n"));
  EXPECT_EQ(output.str(), "line 1: no window 'Nowhere' took the steps given for it\n");
  appkit::Application::shared().reset();
  // The opposite case: the flyout opens a window that has no steps, and the flyout's own line is
  // the one that fails.
  EXPECT_FALSE(run("menu \"Live Border\"\nflyout \"KALDORIX5: Live Border\" Edit...\n"));
  EXPECT_NE(output.str().find("line 2: nothing queued for the window"), std::string::npos) << output.str();
  EXPECT_FALSE(run("window Print\n  click print\n"));
  EXPECT_EQ(output.str(), "line 1: the steps of the window 'Print' have no end\n");
}

// 1e300 is whole but past the largest int, -1 is below the range and 1.5 is a fraction. The error
// names the step's line, not the block's, and needs no window W to open.
TEST_F(PanelScript, RefusesARowThatIsNoWholeNumber) {
  for (const char* row : {"1e300", "-1", "1.5"}) {
    EXPECT_FALSE(run(std::string("window W\n  choose table ") + row + "\nend\n"));
    EXPECT_EQ(output.str(), std::string("line 2: a row must be a whole number from 0 to 2147483647, not ") + row + "\n");
  }
}

TEST_F(PanelScript, NamesWhatItCannotFind) {
  EXPECT_FALSE(run("panel \"No Such Panel\"\n"));
  EXPECT_EQ(output.str(), "line 1: no panel 'No Such Panel' (there is no panel)\n");
  // The Help panel stays open between runs: the flyout below finds it without a menu line of its
  // own.
  EXPECT_FALSE(run("menu Help\npress \"KALDORIX5: Help\" nothing\n"));
  EXPECT_EQ(output.str(), "line 2: no button 'nothing' in the panel 'KALDORIX5: Help' (its buttons: indexPage, goBack, goForward, "
            "printPage, batchView)\n");
  EXPECT_FALSE(run("flyout \"KALDORIX5: Help\" Edit...\n"));
  EXPECT_EQ(output.str(),
            "line 1: no item 'Edit...' in the menu of 'KALDORIX5: Help' (its items: \"About this plug-in...\")\n");
  EXPECT_FALSE(run("window W\n  wiggle x\nend\n"));
  EXPECT_EQ(output.str(),
            "line 2: unknown window step 'wiggle' (the steps: click, type, label, rows, choose, optionclick, "
            "doubleclick, drag, check, popup, radio, slide, key)\n");
}

}  // namespace
