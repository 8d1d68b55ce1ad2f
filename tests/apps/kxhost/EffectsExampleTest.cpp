// The example script examples/effects.kx: the Warp, Wave and Lens live effects
// on shapes and groups with one edit, saved as the SVG file it must give (set
// KX_UPDATE_GOLDEN=1 to write the file anew).
#include "ExampleScriptTest.h"

namespace {

class EffectsExample : public ExampleScript {
 protected:
  void SetUp() override {
    ExampleScript::SetUp();
    // What kxhost does once the plug-in has started.
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
  }
};

TEST_F(EffectsExample, GivesTheDrawingItGaveBefore) {
  const std::string printed = run("effects.kx");
  EXPECT_NE(printed.find("orientation=1"), std::string::npos) << printed;
  EXPECT_NE(printed.find("saved effects.svg"), std::string::npos) << printed;
  expectSvgAsKept("effects.svg", "effects.svg");
  EXPECT_EQ(g->segmentBuffer, nullptr);
}

}  // namespace
