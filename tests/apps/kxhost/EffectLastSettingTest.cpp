// The effect dialogs keep what the person last set as their file's "Last
// Setting" when the plug-in lets go of them at quit. When that file cannot be
// written the person is told, as for every preset store failure: one error
// alert "Preset File Error!" with its code, and the other files are written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ExampleScriptTest.h"
#include "core/ErrorReport.h"
#include "core/PresetErrors.h"
#include "core/PresetFileNames.h"

namespace {

struct EffectDialog {
  const char* name;
  const char* window;  // the dialog's title
  const char* menu;    // the live effect's menu item
  PresetFileIndex file;
};

const EffectDialog kDialogs[] = {
    {"Fractalize", "KALDORIX5: Fractalize Effect", "KALDORIX4", kPresetFileFractalize},
    {"Warp", "KALDORIX5: Warp Effect", "KALDORIX5_Warp", kPresetFileWarpEffect},
    {"Wave", "KALDORIX5: Wave Effect", "KALDORIX5_Wave", kPresetFileWaveEffect},
    {"Lens", "KALDORIX5: Lens Effect", "KALDORIX5_Lens", kPresetFileLensEffect},
};

class EffectLastSetting : public ::testing::TestWithParam<EffectDialog> {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
    std::istringstream script(std::string("document units=pt model=rgb\n"
                                          "rect card 0 0 150 100\n"
                                          "select card\n"
                                          "window \"") +
                              GetParam().window + "\"\n  click okBtn\nend\nmenu " + GetParam().menu + "\n");
    ASSERT_TRUE(kxscript::ScriptRunner(plugin.host, out).run(script)) << out.str();
    plugin.host.user().clearShown();
  }
  std::vector<std::string> errorAlerts() {
    std::vector<std::string> texts;
    for (const auto& alert : plugin.host.user().shown())
      if (alert.kind == kxhost::ShownAlert::Kind::error) texts.push_back(alert.text);
    return texts;
  }

  InProcessPlugin plugin;
  std::ostringstream out;
};

TEST_P(EffectLastSetting, ThatCannotBeWrittenAtQuitShowsThePresetFileError) {
  // A folder in the file's place: it can be neither rewritten nor replaced.
  const std::filesystem::path file = plugin.userSettings() / gPresetFileName[GetParam().file];
  ASSERT_TRUE(std::filesystem::remove(file));
  ASSERT_TRUE(std::filesystem::create_directory(file));
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  EXPECT_EQ(errorAlerts(), std::vector<std::string>{qvr::alert_text("Preset File Error!", kPresetFileErr)});
}

TEST_P(EffectLastSetting, IsWrittenAtQuitWithoutAWord) {
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  EXPECT_TRUE(errorAlerts().empty());
  EXPECT_NE(readFile(plugin.userSettings() / gPresetFileName[GetParam().file]).find("$\tLast Setting\r"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EffectLastSetting, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

// The Fractalize dialog draws a seed of its own and its previews run with
// others ("New Sequence" draws one more); cancelled, it leaves the document
// (an edited instance's seed and drawing included) and the seed as it found
// them, so the quit after it rewrites nothing of Fractalize's file.
struct CancelledDialog {
  const char* name;
  const char* window;
  const char* firstSession;  // lines whose quit settles the file
  const char* art;           // the second session's lines before the dialog
  const char* opens;         // the line that opens the dialog
};

// With jitter, so that the seed shapes the drawing.
const char kCardWithFractalize[] =
    "document units=pt model=rgb\n"
    "rect card 0 0 150 100\n"
    "select card\n"
    "window \"KALDORIX5: Fractalize Effect\"\n  check fracUneven_f on\n  type fracUneven 40\n  click okBtn\nend\n"
    "menu KALDORIX4\n"
    "save card.svg\n";
const char kCard[] = "document units=pt model=rgb\nrect card 0 0 150 100\nselect card\n";

const CancelledDialog kCancelledDialogs[] = {
    {"Filter", "KALDORIX5: Fractalize Filter", "", kCard, "menu \"TvLm Fractalize Filter\""},
    {"LiveEffect", "KALDORIX5: Fractalize Effect", "", kCard, "menu KALDORIX4"},
    {"EditOfALiveEffect", "KALDORIX5: Fractalize Effect", kCardWithFractalize, "open card.svg\n",
     "edit card KALDORIX4"},
};

void PrintTo(const CancelledDialog& dialog, std::ostream* out) { *out << dialog.name; }

class CancelledFractalize : public ::testing::TestWithParam<CancelledDialog> {
 protected:
  void SetUp() override { std::filesystem::current_path(plugin.home.path()); }
  void TearDown() override { std::filesystem::current_path(startedIn); }
  void startSession() {
    ASSERT_EQ(plugin.start(), kNoErr);
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
    // As kxhost does: the menus ask the document, so that the filter can be chosen.
    plugin.host.menuConditions = [this] { return plugin.host.documentMenuFacts(); };
  }
  // What the lines printed; a failed line fails the test.
  std::string lines(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    EXPECT_TRUE(kxscript::ScriptRunner(plugin.host, out).run(script)) << out.str();
    return out.str();
  }

  const std::filesystem::path startedIn = std::filesystem::current_path();
  InProcessPlugin plugin;
};

TEST_P(CancelledFractalize, LeavesTheDocumentAndItsPresetFileAsTheyWere) {
  // A first session settles the file on the seed its quit holds, which the
  // delivered file does not.
  ASSERT_NO_FATAL_FAILURE(startSession());
  lines(GetParam().firstSession);
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  const std::filesystem::path file = plugin.userSettings() / gPresetFileName[kPresetFileFractalize];
  const std::string bytes = readFile(file);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  ASSERT_NO_FATAL_FAILURE(startSession());
  lines(std::string(GetParam().art) + "save before.svg\n");
  const std::string effects = lines("effects card\n");
  lines(std::string("window \"") + GetParam().window +
        "\"\n  check preview_f on\n  click newSequence\n  click cancelBtn\nend\n" + GetParam().opens +
        "\nsave after.svg\n");
  EXPECT_EQ(lines("effects card\n"), effects);
  EXPECT_EQ(readFile("after.svg"), readFile("before.svg"));
  ASSERT_EQ(plugin.host.quitApplication(), kNoErr);
  EXPECT_EQ(readFile(file), bytes);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CancelledFractalize, ::testing::ValuesIn(kCancelledDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
