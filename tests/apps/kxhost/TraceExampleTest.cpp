// The example script examples/trace.kx: trace copies of the Warp, Wave and
// Lens tools, saved as the SVG file it must give (set KX_UPDATE_GOLDEN=1 to
// write the file anew).
#include <string>

#include "ExampleScriptTest.h"

namespace {

using TraceExample = ExampleScript;

// What the person sees at mouse-up of a trace, and when Trace is switched on.
constexpr const char* kQuestion =
    ": question: Depending on the object of Trace or the number of steps, a large number of paths will be created. "
    "Proceed? To stop Trace, please uncheck 'Trace' option.\n";
constexpr const char* kCaution =
    ": message alert: Depending on target of Trace or the number of steps, a large number of paths will be created. "
    "Please be extra cautious when used.\n";

TEST_F(TraceExample, GivesTheDrawingItGaveBefore) {
  const auto at = [](int line, const char* what) { return "line " + std::to_string(line) + what; };
  EXPECT_EQ(run("trace.kx"), at(31, kCaution) + at(35, kQuestion) + at(42, kQuestion) + at(49, kQuestion) +
                                 at(56, kQuestion) +
                                 "layer \"Layer 4\": 1 art current\n"
                                 "layer \"Layer 3\": 1 art\n"
                                 "layer \"Layer 2\": 1 art\n"
                                 "layer \"Layer 1\": 22 art\n" +
                                 at(66, kCaution) + at(70, kQuestion) + at(82, kCaution) + at(86, kQuestion) +
                                 "saved trace.svg\n");
  expectSvgAsKept("trace.svg", "trace.svg");
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
  for (const kxhost::BlockInfo& b : plugin.host.blocks().live()) EXPECT_NE(b.name, "g buffer for trace");
}

}  // namespace
