// The Wave panel's own controls: the number of cycles and its trace kinds,
// which have one wave period after the free trace.
#include <gtest/gtest.h>

#include "ToolPanelTest.h"
#include "appkit/PopUpButton.h"
#include "tools/wave/WaveToolCtrlr.h"

namespace {

class WavePanel : public ToolPanelTest {
 protected:
  void SetUp() override {
    ToolPanelTest::SetUp();
    select("KALDORIX5: Wave Tool");
  }
  WaveToolParams& record() { return dynamic_cast<WaveToolCtrlr&>(*gPlugin->toolCtrlr).record(); }
};

TEST_F(WavePanel, TheCyclesAreHeldTo0Point1To4000) {
  EXPECT_EQ(shown("cycle"), "1");
  enter("cycle", "0");
  EXPECT_EQ(shown("cycle"), "0.1");
  EXPECT_FLOAT_EQ(record().cycle, 0.1f);
  enter("cycle", "5000");
  EXPECT_EQ(shown("cycle"), "4000");
  EXPECT_EQ(record().cycle, 4000);
  enter("cycle", "2.25");
  EXPECT_EQ(record().cycle, 2.25);
}

TEST_F(WavePanel, OneWavePeriodIsAStepTrace) {
  auto& kinds = control<appkit::PopUpButton>("traceKind");
  EXPECT_EQ(kinds.numberOfItems(), 8);
  control<appkit::Button>("trace_f").click();
  ASSERT_TRUE(kinds.choose(1));
  EXPECT_EQ(record().traceKind, 1);
  EXPECT_FALSE(control<appkit::TextField>("traceStep").isHidden());
  ASSERT_TRUE(kinds.choose(7));
  EXPECT_EQ(record().traceKind, 7);
}

}  // namespace
