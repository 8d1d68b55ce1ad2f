// The example script examples/symbols.kx: symbols defined, chosen, placed,
// transformed and redefined. What it prints and the SVG it saves are kept;
// KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using SymbolsExample = ExampleScript;

TEST_F(SymbolsExample, PlacesItsInstancesAndDrawsThemAsTheirSymbolsArt) {
  const std::string printed = run("symbols.kx");
  EXPECT_EQ(printed,
            "bounds bloom2: left 126.15 bottom 66.15 right 193.85 top 133.85\n"
            "bounds stem3: left 233.519 bottom 22.2864 right 286.481 top 57.7136\n"
            "bounds stem1: left 39.5 bottom 29.1077 right 80.5 top 51\n"
            "saved symbols.svg\n");
  expectSvgAsKept("symbols.svg", "symbols-expected.svg");
}

}  // namespace
