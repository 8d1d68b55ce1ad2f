// The example script examples/fractalize.kx: Fractalize as a filter and as a
// live effect with one edit, saved as the SVG file it must give (set
// KX_UPDATE_GOLDEN=1 to write the file anew).
#include "ExampleScriptTest.h"

namespace {

class FractalizeExample : public StartedExampleScript {};

TEST_F(FractalizeExample, GivesTheDrawingItGaveBefore) {
  const std::string printed = run("fractalize.kx");
  EXPECT_NE(printed.find("box: 1 live effect"), std::string::npos) << printed;
  EXPECT_NE(printed.find("genHeight=80"), std::string::npos) << printed;  // halfway between 100 and 60
  EXPECT_NE(printed.find("saved fractalize.svg"), std::string::npos);
  expectSvgAsKept("fractalize.svg", "fractalize.svg");
}

}  // namespace
