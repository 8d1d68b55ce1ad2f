// The example script examples/live-3d.kx: live 3D paths of several kinds made
// from their panel, a kind changed on a selected object, and rotate-tool drags
// with Shift and Option. What it prints (the panel, the selection's bounds,
// the outline and label drawn while dragging) and the SVG it saves are kept;
// KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include <string>

#include "ExampleScriptTest.h"

namespace {

using LiveThreeDExample = ExampleScript;

// What the script prints.
const std::string kPrintedByLiveThreeD =
    "common1Label: \"Central Angle(°):\"\n"
    "bounds selection: left 130.471 bottom 326.106 right 809.361 top 987.942\n"
    "bounds selection: left 397.758 bottom 332.921 right 583.544 top 503.971\n"
    "rotateToolButton: on\n"
    "annotations:\n"
    "  color 65535 0 0\n"
    "  line width 1\n"
    "  outline of 16 pieces (43, 234) (43, 234) (45, 234) (49, 233) (52, 232) (57, 229) (63, 225) (70, 221) (77, 214) (85, 206) (93, 197) (102, 187) (112, 177) (133, 156) (157, 138) (177, 131) (197, 123) (212, 124) (212, 124) (212, 159) (212, 195) (212, 230) (212, 230) (211, 231) (208, 230) (206, 230) (202, 229) (197, 226) (195, 224) (192, 222) (189, 219) (186, 216) (182, 212) (178, 208) (170, 199) (161, 188) (150, 177) (127, 154) (100, 134) (79, 126) (68, 123) (59, 121) (53, 121) (46, 120) (43, 120) (43, 120) (43, 158) (43, 196) (43, 234)\n"
    "  text bounds \"X:0.000°, Y:20.000°, Z:0.000°\" at (186, 193) = (186, 193, 360, 205)\n"
    "  color 52428 52428 52428\n"
    "  fill rect (186, 205, 360, 217)\n"
    "  color 0 0 0\n"
    "  font preset 0\n"
    "  text \"X:0.000°, Y:20.000°, Z:0.000°\" aligned 1 1 in (186, 205, 360, 217)\n"
    "saved live-3d.svg\n";

TEST_F(LiveThreeDExample, PrintsThePanelTheBoundsAndTheOutlineAndKeepsTheDrawing) {
  EXPECT_EQ(run("live-3d.kx"), kPrintedByLiveThreeD);
  expectSvgAsKept("live-3d.svg", "live-3d-expected.svg");
}

// A kind's preset file holds that kind's settings whatever its blocks say: a
// Cylinder file whose Last Setting names Simple Rotation still gives the
// Cylinder the script changes a selected object to, and draws the same.
TEST_F(LiveThreeDExample, ACylinderFileWhoseLastSettingNamesAnotherKindDrawsTheSame) {
  const auto file = plugin.userSettings() / "KALDORIX4_PST_3DCylinder.txt";
  std::string text = readFile(file);
  const std::string cylinder = "$\tLast Setting\rA\t11\r";
  const size_t last = text.find(cylinder);
  ASSERT_NE(last, std::string::npos) << text;
  text.replace(last, cylinder.size(), "$\tLast Setting\rA\t0\r");
  writeFile(file, text);
  EXPECT_EQ(run("live-3d.kx"), kPrintedByLiveThreeD);
  expectSvgAsKept("live-3d.svg", "live-3d-expected.svg");
}

}  // namespace
