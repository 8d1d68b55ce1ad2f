// The example script examples/fractalize.kx: Fractalize as a filter and as a
// live effect with one edit, saved as the SVG file it must give (set
// KX_UPDATE_GOLDEN=1 to write the file anew).
#include "ExampleScriptTest.h"
#include "appkit/Clock.h"

namespace {

class FractalizeExample : public ExampleScript {
 protected:
  void SetUp() override {
    ExampleScript::SetUp();
    // What kxhost does once the plug-in has started.
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
    plugin.host.menuConditions = [this] { return plugin.host.documentMenuFacts(); };
  }
  void TearDown() override {
    ExampleScript::TearDown();
    appkit::Clock::release();
  }
};

TEST_F(FractalizeExample, GivesTheDrawingItGaveBefore) {
  const std::string printed = run("fractalize.kx");
  EXPECT_NE(printed.find("box: 1 live effect"), std::string::npos) << printed;
  EXPECT_NE(printed.find("genHeight=80"), std::string::npos) << printed;  // halfway between 100 and 60
  EXPECT_NE(printed.find("saved fractalize.svg"), std::string::npos);
  expectSvgAsKept("fractalize.svg", "fractalize.svg");
}

}  // namespace
