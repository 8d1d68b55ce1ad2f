// The preset window as a person uses it: New, rename with an Option-click,
// Remove, dragging a preset, Import with some presets chosen, Export, loading
// with a double-click, and the limit of 1024 presets a file holds.
#include <gtest/gtest.h>

#include <functional>

#include "ControllerTest.h"
#include "appkit/Pasteboard.h"
#include "ui/KALDORIX5_ImportPresetDialogController.h"

namespace {

using appkit::ModalScript;
using appkit::Window;

// Reads what the table displays, not the file, so tests can compare the two. A cell without a
// value becomes "?", which then shows up as a mismatch instead of being skipped.
std::vector<std::string> rows(appkit::TableView& table) {
  std::vector<std::string> out;
  for (long row = 0; row < table.numberOfRows(); ++row) out.push_back(table.displayedValue(row, 0).value_or("?"));
  return out;
}

// Default and Last, then the named user presets with A set to their place.
std::string fileWith(const std::string& fileName, const std::vector<std::string>& names, int first = 0) {
  // The value of A tells where a block came from: -2 for Default, -1 for Last, first + k for user
  // presets. With names Q0 and Q1 and first = 100, the blocks hold 100 and 101, so they can't be
  // mistaken for P0 and P1 with 0 and 1.
  std::vector<std::string> blocks = {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r")};
  for (size_t k = 0; k < names.size(); ++k) blocks.push_back(block(names[k], "A\t" + std::to_string(first + k) + "\r"));
  return presetText(fileName, blocks);
}

class PresetWindow : public ControllerTest {
 protected:
  // The second folder starts without a preset file; tests that import or export write the one they
  // need.
  void SetUp() override {
    ControllerTest::SetUp();
    showBorder();
    std::filesystem::create_directories(elsewhere());
  }
  using Steps = std::function<void(Window&, TvLmKdX5TableView&)>;
  // Opens the Border panel's preset window, does the steps and closes it.
  void inWindow(const Steps& steps) {
    // The script has to be queued before the flyout item is chosen, because that choice opens the
    // window and runs it until closeBtn is clicked. The steps have therefore finished when
    // inWindow returns, and locals they capture by reference can be checked right after it.
    appkit::Application::shared().queueModal(ModalScript("KALDORIX5: Live Border Preset")
                                                 .then([&](Window& w) { steps(w, w.find<TvLmKdX5TableView>("table")); })
                                                 .click("closeBtn"));
    ASSERT_TRUE(pgPanel().chooseFlyoutItem(kFlyoutEdit));
  }
  static void click(Window& window, const char* button) { EXPECT_TRUE(window.find<appkit::Button>(button).click()); }
  // Modifier keys are state of the whole application, so they are put back to 0 after the click;
  // otherwise a later plain click would still count as an Option-click or Command-click.
  static void clickWith(uint64_t keys, appkit::TableView& table, long row, long clicks = 1) {
    appkit::Application::shared().setModifierFlags(keys);
    table.clickRow(row, clicks);
    appkit::Application::shared().setModifierFlags(0);
  }
  std::filesystem::path elsewhere() const { return plugin.home.path() / "Elsewhere"; }
  std::string borderFile() const { return file(kBorderFile); }
};

TEST_F(PresetWindow, NewProposesTheNextNumberAndAppendsTheCurrentSettings) {
  // A value no other block has, so the file shows that the new preset took the current settings
  // and not a copy of a stored one.
  gBorderRecord.amount = 77;
  // Accepts the proposed name unchanged. With P0, P1 and P2 present, the proposal is number 4.
  user().queueTextAccepted();
  std::vector<std::string> listed;
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    click(w, "newBtn");
    listed = rows(table);
  });
  ASSERT_EQ(user().textPrompts().size(), 1u);
  const kxhost::TextPrompt& prompt = user().textPrompts()[0];
  EXPECT_EQ(prompt.title, "KALDORIX5");
  EXPECT_EQ(prompt.message, "The current settings will be saved under the following name.");
  EXPECT_EQ(prompt.label, "Name:");
  EXPECT_EQ(prompt.initial, "Preset #4");
  EXPECT_EQ(prompt.maxCharacters, 255);
  EXPECT_EQ(listed, (std::vector<std::string>{"P0", "P1", "P2", "Preset #4"}));
  // The whole file is compared, which also proves that the earlier blocks are untouched and the
  // new one comes last.
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3) + block("Preset #4", "A\t77\r"));
  EXPECT_EQ(items(pgPanel())[7], "Preset #4") << "the flyout lists it too";
}

// One name as typed into the prompt and as it must appear in the file; name labels the test case.
struct NameCase {
  const char* name;
  std::string typed;
  std::string stored;
};

class NewNames : public PresetWindow, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NewNames, AreCutToFitTheirFieldAndCannotBreakTheFile) {
  user().queueText(GetParam().typed);
  inWindow([&](Window& w, TvLmKdX5TableView&) { click(w, "newBtn"); });
  // No amount is set here, so the new preset holds -1, the same value as the Last Setting block.
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3) + block(GetParam().stored, "A\t-1\r"));
}

// Lengths count bytes, up to 255. In broken_last_character, 254 letters plus a two-byte character
// make 256 bytes; a cut at 255 would leave half of that character, so it is dropped whole and 254
// remain. Tabs separate keys from values in the file, so a tab in a name becomes a space, and so
// does the dollar sign.
INSTANTIATE_TEST_SUITE_P(
    Typed, NewNames,
    ::testing::Values(NameCase{"plain", "Warm", "Warm"}, NameCase{"long", std::string(300, 'x'), std::string(255, 'x')},
                      NameCase{"broken_last_character", std::string(254, 'a') + "\xC3\xA9", std::string(254, 'a')},
                      NameCase{"tab_and_dollar", "$Warm\tred", " Warm red"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetWindow, ACancelledNameChangesNothing) {
  user().queueTextCancel();
  std::vector<std::string> listed;
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    click(w, "newBtn");
    listed = rows(table);
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"P0", "P1", "P2"}));
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

// The preset is replaced where it stands: P1 in row 1 becomes Kept with the current amount 9,
// between P0 and P2, and the prompt starts from the old name.
TEST_F(PresetWindow, AnOptionClickRenamesAPresetAndSavesTheCurrentSettingsInIt) {
  gBorderRecord.amount = 9;
  user().queueText("Kept");
  std::vector<std::string> listed;
  inWindow([&](Window&, TvLmKdX5TableView& table) {
    clickWith(appkit::ModifierFlag::option, table, 1);
    listed = rows(table);
  });
  ASSERT_EQ(user().textPrompts().size(), 1u);
  EXPECT_EQ(user().textPrompts()[0].message, "The selected preset will be updated under the following name.");
  EXPECT_EQ(user().textPrompts()[0].initial, "P1");
  EXPECT_EQ(listed, (std::vector<std::string>{"P0", "Kept", "P2"}));
  EXPECT_EQ(borderFile(), fileWith(kBorderFile, {"P0"}) + block("Kept", "A\t9\r") + block("P2", "A\t2\r"));
}

// Only one cancel is queued and only one prompt may appear: the click on row 2 asks for a name,
// the click on row -1, outside the rows, must not.
TEST_F(PresetWindow, AnOptionClickCancelledOrBelowTheRowsChangesNothing) {
  user().queueTextCancel();
  inWindow([&](Window&, TvLmKdX5TableView& table) {
    clickWith(appkit::ModifierFlag::option, table, 2);
    clickWith(appkit::ModifierFlag::option, table, -1);
  });
  EXPECT_EQ(user().textPrompts().size(), 1u);
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

TEST_F(PresetWindow, RemoveDropsTheSelectedPresetsAfterOneQuestion) {
  user().queueAnswer(true);
  std::vector<std::string> listed;
  bool usableWhileSelected = false;
  bool usableAfter = true;
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    EXPECT_FALSE(w.find<appkit::Button>("removeBtn").isEnabled());
    // A plain click selects row 0 and the Command-click adds row 2, so P0 and P2 are removed
    // together under the single queued answer.
    table.clickRow(0);
    clickWith(appkit::ModifierFlag::command, table, 2);
    usableWhileSelected =
        w.find<appkit::Button>("removeBtn").isEnabled() && w.find<appkit::Button>("exportBtn").isEnabled();
    click(w, "removeBtn");
    listed = rows(table);
    // Checked while the window is still open, since the buttons belong to it. Either one still
    // enabled would make this true.
    usableAfter = w.find<appkit::Button>("removeBtn").isEnabled() || w.find<appkit::Button>("exportBtn").isEnabled();
  });
  EXPECT_TRUE(usableWhileSelected);
  EXPECT_FALSE(usableAfter) << "the refresh clears the selection";
  EXPECT_EQ(alerts(), std::vector<std::string>{"The selected preset will be deleted."});
  EXPECT_EQ(listed, std::vector<std::string>{"P1"});
  // P1 keeps its value 1 although it is now the first user preset, hence first = 1.
  EXPECT_EQ(borderFile(), fileWith(kBorderFile, {"P1"}, 1));
}

TEST_F(PresetWindow, RemoveAnsweredNoKeepsThePresets) {
  user().queueAnswer(false);
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    table.clickRow(0);
    clickWith(appkit::ModifierFlag::command, table, 1);
    click(w, "removeBtn");
  });
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

// dropAbove is a row number as counted before the move. order lists the presets by their original
// numbers as they must stand afterwards.
struct DragCase {
  const char* name;
  long from;
  long dropAbove;
  bool accepted;
  std::vector<int> order;
};

class Drags : public PresetWindow, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, MoveOnePresetAboveTheDropRow) {
  // Replaces the file with four presets before the window opens, so the table reads them when it
  // is shown.
  lay(kBorderFile, 4);
  const DragCase& c = GetParam();
  std::vector<std::string> listed;
  bool accepted = false;
  inWindow([&](Window&, TvLmKdX5TableView& table) {
    accepted = table.dragRows({c.from}, table, c.dropAbove, appkit::DropOperation::above);
    listed = rows(table);
  });
  std::vector<std::string> names;
  for (int k : c.order) names.push_back("P" + std::to_string(k));
  EXPECT_EQ(accepted, c.accepted);
  EXPECT_EQ(listed, names);
  // Each block must travel with its name: after the order 1, 2, 0, 3 the values of A in the file
  // read 1, 2, 0, 3 as well.
  std::vector<std::string> blocks = {block("Default Setting", "A\t-2\r"), block("Last Setting", "A\t-1\r")};
  for (int k : c.order) blocks.push_back(block("P" + std::to_string(k), "A\t" + std::to_string(k) + "\r"));
  EXPECT_EQ(borderFile(), presetText(kBorderFile, blocks));
}

// Row 0 dropped above row 3 lands at index 2, because taking it out moves the rows behind it up by
// one. With four rows, 4 is a valid drop at the end and 9 is not. A drop of row 2 above itself
// would change nothing and is refused.
INSTANTIATE_TEST_SUITE_P(Rows, Drags,
                         ::testing::Values(DragCase{"first_above_row_3", 0, 3, true, {1, 2, 0, 3}},
                                           DragCase{"last_above_row_0", 3, 0, true, {3, 0, 1, 2}},
                                           DragCase{"to_the_end", 1, 4, true, {0, 2, 3, 1}},
                                           DragCase{"onto_itself", 2, 2, false, {0, 1, 2, 3}},
                                           DragCase{"past_the_rows", 0, 9, false, {0, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetWindow, RowsMovedByADropThatCouldNotBeWrittenAreReadBackFromTheFile) {
  std::vector<std::string> listed;
  bool accepted = false;
  inWindow([&](Window&, TvLmKdX5TableView& table) {
    // Lives until the end of the steps, so the rows are read back while writing still fails, and
    // the window closes with writing restored.
    FailingWrites failing(10);
    accepted = table.dragRows({0}, table, 3, appkit::DropOperation::above);
    listed = rows(table);
  });
  // The drop itself counts as accepted; the failure shows in the alert and in the rows returning
  // to the file's order.
  EXPECT_TRUE(accepted);
  EXPECT_EQ(alerts(), std::vector<std::string>{"Preset File Error!\n4294967295"});
  EXPECT_EQ(listed, (std::vector<std::string>{"P0", "P1", "P2"}));
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

// Each drop breaks one condition. The first carries a valid row but comes from no table, the
// second comes from this table but holds plain text instead of archived rows, and the third names
// row 7 where only rows 0 to 2 exist. The types are declared anew each time so that no drop
// depends on the one before.
TEST_F(PresetWindow, TakesOnlyItsOwnRowsAsADrop) {
  bool fromElsewhere = true;
  bool plainText = true;
  bool pastTheRows = true;
  inWindow([&](Window&, TvLmKdX5TableView& table) {
    appkit::Pasteboard& drag = appkit::Pasteboard::drag();
    drag.declareTypes({"NSString"});
    drag.setData(appkit::archiveIndexSet({0}), "NSString");
    fromElsewhere = table.receiveDrop({drag, nullptr}, 2, appkit::DropOperation::above);
    drag.declareTypes({"NSString"});
    drag.setData("Preset text", "NSString");
    plainText = table.receiveDrop({drag, &table}, 2, appkit::DropOperation::above);
    drag.declareTypes({"NSString"});
    drag.setData(appkit::archiveIndexSet({7}), "NSString");
    pastTheRows = table.receiveDrop({drag, &table}, 0, appkit::DropOperation::above);
  });
  EXPECT_FALSE(fromElsewhere);
  EXPECT_FALSE(plainText);
  EXPECT_FALSE(pastTheRows);
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

TEST_F(PresetWindow, ADoubleClickLoadsThePresetAndTheWindowStaysOpen) {
  // Drops what showing the panel may have logged, so the comparison below covers only what happens
  // in the window.
  featureLog().clear();
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    table.clickRow(2, 2);
    EXPECT_TRUE(w.isVisible());
    // A double-click outside the rows loads nothing: the log still holds a single apply, and the
    // amount stays at P2's 2.
    table.clickRow(-1, 2);
  });
  EXPECT_EQ(gBorderRecord.amount, 2);
  EXPECT_EQ(featureLog(), (std::vector<std::string>{"pg view 4", "apply"}));
}

// The import window shows the source file's presets; OK imports the rows chosen.
ModalScript importChoosing(std::vector<long> chosen, std::vector<std::string>* shown = nullptr) {
  // The script runs after this function has returned, so it keeps its own copy of chosen. shown is
  // only a pointer, and what it points to has to live until the import window has closed.
  return ModalScript("Import Presets")
      .then([chosen, shown](Window& w) {
        auto& table = w.find<appkit::TableView>("table");
        if (shown) *shown = rows(table);
        for (size_t k = 0; k < chosen.size(); ++k) {
          // The first click is plain and starts the selection; the others hold Command to add to
          // it.
          appkit::Application::shared().setModifierFlags(k ? appkit::ModifierFlag::command : 0);
          table.clickRow(chosen[k]);
        }
        appkit::Application::shared().setModifierFlags(0);
      })
      .click("okBtn");
}

TEST_F(PresetWindow, ImportCopiesThePresetsChosenFromAnotherFolder) {
  writeFile(elsewhere() / kBorderFile, fileWith(kBorderFile, {"Q0", "Q1", "Q2"}, 100));
  user().queueFolder(elsewhere().string());
  std::vector<std::string> shown;
  std::vector<std::string> listed;
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    // Queued from inside the steps, just before the click that opens the import window on top of
    // the preset window.
    appkit::Application::shared().queueModal(importChoosing({2, 0}, &shown));
    click(w, "importBtn");
    listed = rows(table);
  });
  EXPECT_EQ(user().folderPrompts().at(0).title, "Select the folder including the files.");
  EXPECT_EQ(shown, (std::vector<std::string>{"Q0", "Q1", "Q2"}));
  // The rows were clicked as 2, then 0, but the presets arrive in the source file's order, Q0
  // before Q2.
  EXPECT_EQ(listed, (std::vector<std::string>{"P0", "P1", "P2", "Q0", "Q2"}));
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3) + block("Q0", "A\t100\r") + block("Q2", "A\t102\r"));
}

TEST_F(PresetWindow, AnImportThatCannotBeWrittenIsReported) {
  writeFile(elsewhere() / kBorderFile, fileWith(kBorderFile, {"Q0", "Q1"}, 100));
  user().queueFolder(elsewhere().string());
  std::vector<std::string> listed;
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    appkit::Application::shared().queueModal(importChoosing({0, 1}));
    // Created after the source file is written, so that only the import's own write fails. The
    // rows must then match the unchanged file and not show Q0 and Q1.
    FailingWrites failing(10);
    click(w, "importBtn");
    listed = rows(table);
  });
  EXPECT_EQ(alerts(), std::vector<std::string>{"Preset File Error!\n4294967295"});
  EXPECT_EQ(listed, (std::vector<std::string>{"P0", "P1", "P2"}));
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

TEST_F(PresetWindow, ImportCancelledCopiesNothing) {
  writeFile(elsewhere() / kBorderFile, fileWith(kBorderFile, {"Q0"}));
  user().queueFolder(elsewhere().string());
  inWindow([&](Window& w, TvLmKdX5TableView&) {
    appkit::Application::shared().queueModal(ModalScript("Import Presets").click("cancelBtn"));
    click(w, "importBtn");
  });
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

// No folder is queued, because a file that already holds 1024 presets must be turned down before
// the folder prompt appears.
TEST_F(PresetWindow, ImportIntoAFullFileIsRefusedBeforeAnyFolderIsAskedFor) {
  lay(kBorderFile, 1024);
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    EXPECT_EQ(table.numberOfRows(), 1024);
    click(w, "importBtn");
  });
  EXPECT_EQ(alerts(), std::vector<std::string>{"The maximum number is exceeded."});
  EXPECT_TRUE(user().folderPrompts().empty());
}

// 1020 presets leave room for 1024 - 1020 = 4 of the six chosen. Q0 to Q3 are appended in order,
// Q4 and Q5 are left out, and the user is told so.
TEST_F(PresetWindow, ImportsOnlyWhatStillFits) {
  lay(kBorderFile, 1020);
  writeFile(elsewhere() / kBorderFile, fileWith(kBorderFile, {"Q0", "Q1", "Q2", "Q3", "Q4", "Q5"}, 100));
  user().queueFolder(elsewhere().string());
  inWindow([&](Window& w, TvLmKdX5TableView&) {
    appkit::Application::shared().queueModal(importChoosing({0, 1, 2, 3, 4, 5}));
    click(w, "importBtn");
  });
  EXPECT_EQ(alerts(), std::vector<std::string>{"Some are not able to be imported."});
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 1020) + block("Q0", "A\t100\r") + block("Q1", "A\t101\r") +
                              block("Q2", "A\t102\r") + block("Q3", "A\t103\r"));
}

TEST_F(PresetWindow, ImportFromTheOwnFolderIsReported) {
  // The chosen folder is the one the plug-in's own preset file lies in, so source and target would
  // be the same file.
  user().queueFolder(plugin.userSettings().string());
  inWindow([&](Window& w, TvLmKdX5TableView&) { click(w, "importBtn"); });
  ASSERT_EQ(alerts().size(), 1u);
  // rfind with position 0 tests only how the alert begins, whatever text follows.
  EXPECT_EQ(alerts()[0].rfind("Import (Export) cannot be done between the same files.", 0), 0u);
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

TEST_F(PresetWindow, ExportAppendsTheSelectedPresetsToTheOtherFolder) {
  // The target starts with just the Default and Last blocks, so what follows them in the result is
  // what the export appended.
  writeFile(elsewhere() / kBorderFile, presetTextWithUsers(kBorderFile, 0));
  user().queueFolder(elsewhere().string());
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    // Selected from the bottom up, yet P0 is written before P2: the order is that of the rows, not
    // of the clicks.
    table.clickRow(2);
    clickWith(appkit::ModifierFlag::command, table, 0);
    click(w, "exportBtn");
  });
  EXPECT_EQ(user().folderPrompts().at(0).title, "Select the folder 'KALDORIX5 User Settings' including the files.");
  EXPECT_EQ(readFile(elsewhere() / kBorderFile),
            presetTextWithUsers(kBorderFile, 0) + block("P0", "A\t0\r") + block("P2", "A\t2\r"));
  EXPECT_EQ(borderFile(), presetTextWithUsers(kBorderFile, 3));
}

// The target differs from a current file only in its banner, and that alone must stop the export.
// The file is compared with its old text to show that nothing was added or converted.
TEST_F(PresetWindow, ExportToAnOlderFileIsReportedAndAppendsNothing) {
  const std::string older = presetTextWithUsers(kBorderFile, 0, kOlderPresetFileBanner);
  writeFile(elsewhere() / kBorderFile, older);
  user().queueFolder(elsewhere().string());
  inWindow([&](Window& w, TvLmKdX5TableView& table) {
    table.clickRow(1);
    click(w, "exportBtn");
  });
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_NE(alerts()[0].find("!tgt"), std::string::npos);
  EXPECT_EQ(readFile(elsewhere() / kBorderFile), older);
}

TEST_F(PresetWindow, FromADialogKeepsItsOwnTitle) {
  std::string title;
  // Queued first, since ShowPreset runs the window and returns only once it is closed. The script
  // names the title Presets, not the one the Border panel's window has.
  appkit::Application::shared().queueModal(ModalScript("Presets").click("closeBtn"));
  struct Dialog : KALDORIX4DialogCtrlr {
  } dialog;
  // The dialog works on the record params points to, so it is set before the window is shown.
  dialog.params = &gBorderRecord;
  EXPECT_EQ(dialog.ShowPreset(&dialog), 0);
}

}  // namespace
