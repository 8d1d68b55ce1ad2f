// The example script examples/symbols.kx: symbols defined, chosen, placed,
// transformed and redefined. What it prints and the SVG it saves are kept;
// KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using SymbolsExample = ExampleScript;

TEST_F(SymbolsExample, PlacesItsInstancesAndDrawsThemAsTheirSymbolsArt) {
  const std::string printed = run("symbols.kx");
  EXPECT_NE(printed.find("saved symbols.svg\n"), std::string::npos) << printed;
  expectSvgAsKept("symbols.svg", "symbols-expected.svg");
}

}  // namespace
