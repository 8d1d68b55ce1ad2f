// The example script examples/rotating-copies.kx: Reflections, Circle,
// Explosion and Galaxy applied from their panels, a Circle recorded and played
// back. What it prints and the SVG it saves are kept (KX_UPDATE_GOLDEN=1
// rewrites the SVG after a change that is meant); Same Sequence makes the
// random effects draw the same on every run.
#include "ExampleScriptTest.h"

namespace {

using RotatingCopiesExample = ExampleScript;

TEST_F(RotatingCopiesExample, PrintsThePlayedBackCircleAndSavesTheDrawingItGaveBefore) {
  const std::string out = run("rotating-copies.kx");
  EXPECT_EQ(out.substr(0, out.find("result tri:")),
            "panel KALDORIX5: Live Reflections: shown, 260 x 200\n"
            "Live Circle\n"
            "  Total: 8\n"
            "  Keep Angle: off\n"
            "  Datum: 4 \"Center\"\n"
            "  Offset H: -40 pt\n"
            "  Offset V: 0 pt\n"
            "  Show Center Mark: off\n"
            "  Height: 100 %\n");
  EXPECT_NE(out.find("result tri:\n  path left 490.84 bottom -65.5 right 509.16 top -49.5 "), std::string::npos);
  expectSvgAsKept("rotating-copies.svg", "rotating-copies.svg");
}

}  // namespace
