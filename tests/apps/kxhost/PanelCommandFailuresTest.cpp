// A live-effect panel's command that a host call fails, used as a person
// would: the person sees the error once, as an error alert, and the document
// is left as it was before the command.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ExampleScriptTest.h"
#include "core/ErrorReport.h"

namespace {

constexpr const char* kCard =
    "document units=pt model=rgb\n"
    "rect card 0 0 150 100\n"
    "style card fill=#ffe9a8 stroke=#c0392b width=8\n"
    "select card\n";

struct FailedCommand {
  const char* name;
  const char* menu;  // the effect's menu item; its panel is "KALDORIX5: " and the item
  bool applied;      // the card is a live object of the effect before the command
  const char* verb;  // the script line that fails: verb, the panel, then what
  const char* what;
  const char* function;  // the host call that fails, at its first call in the line
  int skip = 0;          // or after as many of its calls
};

class PanelCommandFailure : public StartedExampleScript, public ::testing::WithParamInterface<FailedCommand> {
 protected:
  std::string panel() const { return std::string("\"KALDORIX5: ") + GetParam().menu + "\""; }
  bool run(kxscript::ScriptRunner& runner, const std::string& text) {
    std::istringstream in(text);
    return runner.run(in);
  }
  std::string document() {
    const auto file = plugin.home.path() / "document.svg";
    EXPECT_EQ(plugin.host.saveDocument(file), kNoErr);
    return readFile(file);
  }
  std::vector<std::string> errorAlerts() {
    std::vector<std::string> texts;
    for (const auto& alert : plugin.host.user().shown())
      if (alert.kind == kxhost::ShownAlert::Kind::error) texts.push_back(alert.text);
    return texts;
  }
};

TEST_P(PanelCommandFailure, IsShownOnceAndLeavesTheDocumentAsItWas) {
  const FailedCommand& c = GetParam();
  std::ostringstream out;
  kxscript::ScriptRunner runner(plugin.host, out);
  std::string before = std::string(kCard) + "menu \"" + c.menu + "\"\n";
  if (c.applied) before += "press " + panel() + " applyPG\n";
  ASSERT_TRUE(run(runner, before)) << out.str();
  ASSERT_TRUE(errorAlerts().empty());
  const std::string was = document();

  plugin.host.failures().add(c.function, kOutOfMemoryErr, c.skip);
  EXPECT_TRUE(run(runner, "expect alert -108\n" + std::string(c.verb) + " " + panel() + " " + c.what + "\n"))
      << out.str();
  EXPECT_EQ(errorAlerts(), std::vector<std::string>{qvr::error_alert_text(kOutOfMemoryErr)});
  EXPECT_EQ(document(), was);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PanelCommandFailure,
    ::testing::Values(
        FailedCommand{"ApplyMakingTheObject", "Live Border", false, "press", "applyPG", "NewArt"},
        FailedCommand{"ApplyScanningTheSelection", "Live Border", false, "press", "applyPG", "GetSelectedArt"},
        FailedCommand{"ApplyMovingTheSource", "Live Neon", false, "press", "applyPG", "ReorderArt"},
        FailedCommand{"ApplyStoringTheText", "Live Circle", false, "press", "applyPG", "SetPluginArtDataRange"},
        FailedCommand{"ReleaseCopyingTheSource", "Live Border", true, "press", "releasePG", "DuplicateArt"},
        FailedCommand{"ReleaseUnlockingTheObject", "Live Border", true, "press", "releasePG", "SetArtUserAttr", 1},
        FailedCommand{"ExpandUnlockingTheObject", "Live Shadow", true, "press", "expandPG", "SetArtUserAttr", 1},
        FailedCommand{"ExpandReadingTheResult", "Live Shadow", true, "press", "expandPG", "GetPluginArtResultArt"},
        FailedCommand{"LiveUpdateScanningTheSelection", "Live Border", true, "check", "shadow_f on", "GetSelectedArt"},
        FailedCommand{"ApplyOfThe3DPath", "Live 3D Path", false, "press", "applyPG", "SetTag"},
        FailedCommand{"ReleaseOfThe3DPath", "Live 3D Path", true, "press", "releasePG", "GetTag"},
        FailedCommand{"KindChangeReleasingThe3DPath", "Live 3D Path", true, "popup", "whatEffect Arc", "DisposeArt"},
        FailedCommand{"TrailWhiteWithoutTheDocumentsModel", "Live Trail", true, "press", "fillWhiteBtn",
                      "GetDocumentColorModel"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
