// "result NAME": the leaves of a live object's result art, top first.
#include <gtest/gtest.h>

#include "ScriptTest.h"

namespace {

class ResultScript : public PluginScript {};

TEST_F(ResultScript, PrintsTheLeavesOfTheLiveObjectHoldingTheArt) {
  ASSERT_TRUE(
      run("document units=pt model=rgb\n"
          "rect card 0 0 100 50\n"
          "style card fill=#0000ff stroke=#ff0000 width=2 opacity=0.5\n"
          "menu \"Live Border\"\n"
          "select card\n"
          "press \"KALDORIX5: Live Border\" applyPG\n"
          "result card\n"
          "rect tag 200 0 40 20\n"
          "style tag fill=gray(0.25) stroke=gray(1) width=2\n"
          "select none\n"
          "select tag\n"
          "radio \"KALDORIX5: Live Border\" borderStyle Inside\n"
          "popup \"KALDORIX5: Live Border\" stepStyle Count\n"
          "enter \"KALDORIX5: Live Border\" step 1\n"
          "press \"KALDORIX5: Live Border\" applyPG\n"
          "result tag\n"))
      << output.str();
  // Outside: the fill-only copy on top, the widest band at the bottom, every
  // leaf as transparent as the source. Inside: the clipping path, then the band.
  EXPECT_EQ(output.str(),
            "result card:\n"
            "  path left 0 bottom 0 right 100 top 50 fill rgb(0,0,1) stroke none opacity 0.5\n"
            "  path left -0.33 bottom -0.33 right 100.33 top 50.33 fill rgb(0.333,0,0.667) "
            "stroke rgb(0.333,0,0.667) 0.67 opacity 0.5\n"
            "  path left -0.67 bottom -0.67 right 100.67 top 50.67 fill rgb(0.667,0,0.333) "
            "stroke rgb(0.667,0,0.333) 1.33 opacity 0.5\n"
            "  path left -1 bottom -1 right 101 top 51 fill rgb(1,0,0) stroke rgb(1,0,0) 2 opacity 0.5\n"
            "result tag:\n"
            "  path left 200 bottom 0 right 240 top 20 fill none stroke none opacity 1 clip\n"
            "  path left 199 bottom -1 right 241 top 21 fill gray(0.25) stroke gray(1) 2 opacity 1\n");
}

TEST_F(ResultScript, ArtInNoLiveObjectFailsTheLine) {
  EXPECT_FALSE(run("rect card 0 0 100 50\nresult card\n"));
  EXPECT_EQ(output.str(), "line 2: the art named 'card' is in no live object\n");
}

}  // namespace
