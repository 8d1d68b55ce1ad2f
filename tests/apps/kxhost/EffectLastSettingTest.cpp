// The effect dialogs keep what the person last set as their file's "Last
// Setting" when the plug-in lets go of them at quit. When that file cannot be
// written the person is told, as for every preset store failure: one error
// alert "Preset File Error!" with its code, and the other files are written.
#include <gtest/gtest.h>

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

}  // namespace
