// The example script examples/border.kx: Live Border applied in its styles
// from the menu and the panel, one application recorded and played back. What
// it prints and the SVG it saves are kept; KX_UPDATE_GOLDEN=1 rewrites the
// stored SVG after a change that is meant.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/InProcessPlugin.h"
#include "core/PresetTestSupport.h"
#include "script/ScriptRunner.h"

namespace {

std::filesystem::path golden() { return std::filesystem::path(__FILE__).parent_path() / "border-expected.svg"; }

class BorderExample : public ::testing::Test {
 protected:
  // The script saves its SVG where it runs.
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    std::filesystem::current_path(plugin.home.path());
  }
  void TearDown() override {
    std::filesystem::current_path(startedIn);
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  const std::filesystem::path startedIn = std::filesystem::current_path();
  InProcessPlugin plugin;
};

TEST_F(BorderExample, PrintsWhatThePanelKeptAndTheRecordedActionAndSavesTheBorders) {
  std::ostringstream out;
  ASSERT_TRUE(kxscript::runScriptFile(plugin.host, std::filesystem::path(KX_EXAMPLES_DIR) / "border.kx", out))
      << out.str();
  EXPECT_EQ(out.str(),
            "panel KALDORIX5: Live Border: shown, 260 x 424\n"
            "step: \"1000\"\n"
            "brightness: \"-100\"\n"
            "brightness: \"-60\"\n"
            "Live Border\n"
            "  Style: 1 \"Inside\"\n"
            "  Gradient Arc: 100 %\n"
            "  Reverse: on\n"
            "  Auto Stroke Style: on\n"
            "  stSy: 1\n"
            "  Steps: \"Auto (Mid)\"\n"
            "  Offset: 0 %\n"
            "  Angle: -45 deg\n"
            "  Shadow:  off\n"
            "saved border.svg\n");

  const std::string svg = readFile(plugin.home.path() / "border.svg");
  if (std::getenv("KX_UPDATE_GOLDEN")) std::ofstream(golden()) << svg;
  EXPECT_EQ(svg, readFile(golden())) << "the borders changed; look at the SVG, then KX_UPDATE_GOLDEN=1";
}

}  // namespace
