// The example script examples/symbol-path.kx: Live Symbol Path set in its
// panel and applied to an open wavy path with a width profile and to an
// ellipse, then a symbol redefined. What it prints and the SVG it saves are
// kept; KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using SymbolPathExample = ExampleScript;

TEST_F(SymbolPathExample, ArrangesFadesAndRecoloursTheCopiesAndFollowsARedefinedSymbol) {
  const std::string printed = run("symbol-path.kx");
  EXPECT_EQ(printed,
            "panel KALDORIX5: Live Symbol Path: shown, 300 x 1160\n"
            "fadeColorLabel: \"(RGB)\"\n"
            "arrangedSumInfo: \"Total: 22\"\n"
            "arrangedSumInfo: \"Total: 41\"\n"
            "saved symbol-path.svg\n");
  expectSvgAsKept("symbol-path.svg", "symbol-path-expected.svg");
}

}  // namespace
