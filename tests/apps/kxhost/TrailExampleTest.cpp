// The example script examples/trail.kx: Live Trail applied from its panel in
// RGB and then in CMYK. What it prints (the swatches, the document's stepped
// gradients, the process black's fading copies) and the SVG it saves are kept
// (KX_UPDATE_GOLDEN=1 rewrites the SVG after a change that is meant).
#include "ExampleScriptTest.h"

namespace {

using TrailExample = ExampleScript;

TEST_F(TrailExample, PrintsTheTargetsGradientsAndFadingCopiesAndSavesTheDrawingItGaveBefore) {
  const std::string out = run("trail.kx");
  EXPECT_EQ(out.substr(0, out.find("result ink:")),
            "panel KALDORIX5: Live Trail: shown, 260 x 580\n"
            "startTint: \"91.667\"\n"
            "fillColorIView: #ffffff\n"
            "fillColorLabel: \"K\"\n"
            "fillColorIView: to_stroke_object_fill\n"
            "strokeColorIView: to_fill_object_stroke\n"
            "gradient \"sunset\" linear 0:rgb(1,0.353,0) 100:rgb(0.353,0,1)\n"
            "gradient \"sunset 2\" linear 0:rgb(1,0.407,0.083) 100:rgb(0.407,0.083,1)\n"
            "gradient \"sunset 3\" linear 0:rgb(1,0.736,0.593) 100:rgb(0.736,0.593,1)\n"
            "gradient \"sunset 4\" linear 0:rgb(1,0.934,0.898) 100:rgb(0.934,0.898,1)\n"
            "gradient \"sunset 5\" linear 0:rgb(1,1,1) 100:rgb(1,1,1)\n"
            "fillColorLabel: \"CMYK\"\n");
  EXPECT_NE(out.find("result ink:\n  path left 380 bottom 20 right 440 top 80 fill cmyk(0,0,0,1) "), std::string::npos);
  EXPECT_NE(out.find("  path left 460 bottom -118.56 right 520 top -58.56 fill cmyk(0,0,0,0) "), std::string::npos);
  expectSvgAsKept("trail.svg", "trail.svg");
}

}  // namespace
