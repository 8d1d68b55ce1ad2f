// The example script examples/presets.kx: the Warp tool's panel and its
// preset window driven from a script, with what it prints and the preset
// files it leaves.
#include "ExampleScriptTest.h"

namespace {

// The same file name is used in two folders, the user settings and Shared, and the two files end
// up with different contents.
constexpr const char* kWarpFile = "KALDORIX4_PST_WarpTool.txt";

using PresetsExample = ExampleScript;

TEST_F(PresetsExample, ShowsTheHeldValuesAndLeavesThePresetsItMade) {
  EXPECT_EQ(run("presets.kx"),
            "panel KALDORIX5: Warp Tool: shown, 240 x 196\n"
            "perspective_f: on, disabled\n"
            "perspective_f: on\n"
            "marginRatio: \"4000\"\n"
            "line 26: message alert: Depending on target of Trace or the number of steps, a large number of paths "
            "will be created. Please be extra cautious when used.\n"
            "traceStep: \"12\"\n"
            "traceLeave: \"10 pt\", hidden\n"
            "table:\n"
            "table: \"Wide\"\n"
            "traceLeave: \"10 pt\"\n"
            "table: \"Wide\" \"Narrow\"\n"
            "table: \"Medium\" \"Narrow\"\n"
            "table: \"Narrow\" \"Medium\"\n"
            "line 68: question: The selected preset will be deleted.\n"
            "table: \"Medium\"\n"
            "marginRatio: \"2.5\"\n"
            "wpBtn15: on\n"
            "traceKind: \"Free\"\n");

  // B holds a hundredth of the printed marginRatio: "2.5" is kept as 0.025000, and Wide's
  // 40.000000 matches "4000".
  const std::string medium = block("Medium", "A\t14\rB\t0.025000\rC\t1\rD\t1\rE\t0\rF\t10.000000\rG\t12.000000\r");
  const std::string own = readFile(plugin.userSettings() / kWarpFile);
  // Only the tail is compared, which still proves that Medium directly follows Last Setting, with
  // no deleted Narrow between or after them.
  EXPECT_TRUE(own.ends_with(
      block("Last Setting", "A\t14\rB\t0.025000\rC\t1\rD\t1\rE\t0\rF\t10.000000\rG\t12.000000\r") + medium))
      << own;
  const std::string shared = readFile(plugin.home.path() / "Shared" / kWarpFile);
  EXPECT_TRUE(
      shared.ends_with(block("Wide", "A\t14\rB\t40.000000\rC\t1\rD\t1\rE\t2\rF\t10.000000\rG\t12.000000\r") + medium))
      << shared;

  // Fatal, since the next two lines index both messages.
  ASSERT_EQ(plugin.host.user().shown().size(), 2u);
  // rfind from position 0 can match only at the start, making this a prefix test.
  EXPECT_EQ(plugin.host.user().shown()[0].text.rfind("Depending on target of Trace", 0), 0u);
  EXPECT_EQ(plugin.host.user().shown()[1].text, "The selected preset will be deleted.");
}

}  // namespace
