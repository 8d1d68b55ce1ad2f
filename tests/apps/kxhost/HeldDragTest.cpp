// A drag that no mouse-up of the script ends: the script stops at a failed
// line or ends with the button held, or another tool is chosen. The host lets
// go of the button where the mouse last was, as the real one does, and a tool
// chosen mid-drag frees what the drag held: no tool keeps a drag's buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ExampleScriptTest.h"

namespace {

struct HeldDrag {
  const char* name;
  const char* choose;  // the lines that choose the tool with the shape selected
};

void PrintTo(const HeldDrag& c, std::ostream* os) { *os << c.name; }

constexpr const char* kShape =
    "document units=pt model=rgb\n"
    "path wave \"M100 200 C160 300 240 100 300 200 S420 300 480 200\"\n"
    "style wave fill=none stroke=#7030a0 width=3\n"
    "select wave\n";

constexpr const char* kHeld =
    "mouse down 200 200\n"
    "mouse drag 230 210\n"
    "mouse drag 260 220\n";

class HeldDragEnd : public StartedExampleScript, public ::testing::WithParamInterface<HeldDrag> {
 protected:
  bool run(const std::string& text) {
    std::istringstream in(text);
    kxscript::ScriptRunner runner(plugin.host, out);
    return runner.run(in);
  }
  std::vector<std::string> liveBlocks() {
    std::vector<std::string> names;
    for (const auto& block : plugin.host.blocks().live()) names.push_back(block.name);
    std::sort(names.begin(), names.end());
    return names;
  }
  void chooseTheTool() {
    ASSERT_TRUE(run(std::string(kShape) + GetParam().choose)) << out.str();
    before = liveBlocks();
  }

  std::ostringstream out;
  std::vector<std::string> before;
};

TEST_P(HeldDragEnd, AtTheScriptsEndLetsGoOfTheButton) {
  chooseTheTool();
  EXPECT_TRUE(run(kHeld)) << out.str();
  EXPECT_FALSE(plugin.host.toolOperationOpen());
  EXPECT_EQ(liveBlocks(), before);
}

TEST_P(HeldDragEnd, AtAFailedLineLetsGoOfTheButton) {
  chooseTheTool();
  EXPECT_FALSE(run(std::string(kHeld) + "no-such-command\n"));
  EXPECT_FALSE(plugin.host.toolOperationOpen());
  EXPECT_EQ(liveBlocks(), before);
}

// The tool's own record goes with the tool; nothing the drag took stays.
TEST_P(HeldDragEnd, ByAnotherToolFreesTheDragsBuffers) {
  chooseTheTool();
  ASSERT_TRUE(run(std::string(kHeld) + "tool none\n")) << out.str();
  const std::vector<std::string> after = liveBlocks();
  EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
      << ::testing::PrintToString(after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTool, HeldDragEnd,
    ::testing::Values(HeldDrag{"Warp", "tool \"KALDORIX5: Warp Tool\"\n"},
                      HeldDrag{"Wave", "tool \"KALDORIX5: Wave Tool\"\n"},
                      HeldDrag{"Lens", "tool \"KALDORIX5: Lens Tool\"\n"},
                      HeldDrag{"Craft", "tool \"KALDORIX5: Craft Tool\"\n"},
                      HeldDrag{"Roughening", "tool \"KALDORIX5: Roughening Tool\"\n"},
                      HeldDrag{"Broom", "tool \"KALDORIX5: Broom Tool\"\n"},
                      HeldDrag{"Rotate3D",
                               "menu \"Live 3D Path\"\n"
                               "press \"KALDORIX5: Live 3D Path\" applyPG\n"
                               "tool \"KALDORIX5: Live3D Rotate Tool\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
