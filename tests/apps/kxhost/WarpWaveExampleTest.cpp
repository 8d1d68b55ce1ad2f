// The example script examples/warp-wave.kx: shapes dragged with the Warp and
// Wave tools, saved as the SVG file it must give (set KX_UPDATE_GOLDEN=1 to
// write the file anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/InProcessPlugin.h"
#include "core/PresetTestSupport.h"
#include "script/ScriptRunner.h"

namespace {

std::filesystem::path golden() { return std::filesystem::path(__FILE__).parent_path() / "warp-wave.svg"; }

class WarpWaveExample : public ::testing::Test {
 protected:
  // The script saves where it runs.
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

TEST_F(WarpWaveExample, GivesTheDrawingItGaveBefore) {
  std::ostringstream out;
  ASSERT_TRUE(kxscript::runScriptFile(plugin.host, std::filesystem::path(KX_EXAMPLES_DIR) / "warp-wave.kx", out))
      << out.str();
  EXPECT_EQ(out.str(), "saved warp-wave.svg\n");
  const std::string svg = readFile(plugin.home.path() / "warp-wave.svg");
  if (std::getenv("KX_UPDATE_GOLDEN")) std::ofstream(golden()) << svg;
  EXPECT_EQ(svg, readFile(golden()));
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
}

}  // namespace
