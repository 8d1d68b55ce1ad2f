// The drag points a free trace keeps: a sample whenever the cursor has gone
// farther than the leave distance from the last one.
#include "ToolEngineTest.h"
#include "tools/common/PointTrace.h"

namespace {

class PointTraceTest : public ToolEngineTest {
 protected:
  void TearDown() override { trace.release(); }
  // Finds the host's record of an allocated block, whose name and size show which allocation made
  // the buffer. The cast is there only because the lookup takes a non-const pointer.
  static const kxhost::BlockInfo* blockOf(const void* p) {
    return kxhost::Host::current()->blocks().find(const_cast<void*>(p));
  }

  PointTrace trace;
  const AIRealPoint down = {100, 100};
};

struct SampleCase {
  AIRealPoint current;
  bool taken;
};

// The limit is strict and applies to the size of the change in h or v: with 10, a move of exactly
// 10 is dropped, while 10.5 to either side is kept. A move of 7 in both is dropped.
TEST_F(PointTraceTest, TakesAPointFartherThanTheLeaveDistanceInEitherCoordinate) {
  const SampleCase cases[] = {
      {{110, 100}, false}, {{110.5f, 100}, true}, {{100, 89.5f}, true}, {{107, 93}, false}, {{111, 111}, true},
  };
  for (const SampleCase& c : cases) {
    // Puts the count and the previous point back, so no case depends on the one before.
    trace.restart(down);
    ASSERT_EQ(trace.sample(c.current, down, 10, false), kNoErr);
    EXPECT_EQ(trace.gTraceCount, c.taken ? 1 : 0) << c.current.h << ", " << c.current.v;
    EXPECT_EQ(trace.gPrvEndPoint.h, c.taken ? c.current.h : down.h);
  }
}

// 120 is only 5 from the kept 115, so it is dropped and does not become the reference. 126 is then
// 11 from 115 and is kept; from 120 it would be 6 and be lost.
TEST_F(PointTraceTest, MeasuresFromThePreviousSample) {
  trace.restart(down);
  ASSERT_EQ(trace.sample({115, 100}, down, 10, false), kNoErr);
  ASSERT_EQ(trace.sample({120, 100}, down, 10, false), kNoErr);
  ASSERT_EQ(trace.sample({126, 100}, down, 10, false), kNoErr);
  ASSERT_EQ(trace.gTraceCount, 2);
  EXPECT_EQ(trace.gTraceBuff[0].h, 115);
  EXPECT_EQ(trace.gTraceBuff[1].h, 126);
}

// The first kept sample stores two entries, the down point and then itself; the second adds one,
// making three.
TEST_F(PointTraceTest, ATraceThatStartsAtTheDownPointGetsItAsItsFirstEntry) {
  trace.restart(down);
  ASSERT_EQ(trace.sample({100, 130}, down, 10, true), kNoErr);
  ASSERT_EQ(trace.sample({100, 160}, down, 10, true), kNoErr);
  ASSERT_EQ(trace.gTraceCount, 3);
  EXPECT_EQ(trace.gTraceBuff[0].v, 100);
  EXPECT_EQ(trace.gTraceBuff[1].v, 130);
  EXPECT_EQ(trace.gTraceBuff[2].v, 160);
}

TEST_F(PointTraceTest, GrowsByAHundredEntriesKeepingWhatItHolds) {
  trace.restart(down);
  ASSERT_EQ(trace.sample({120, 100}, down, 10, false), kNoErr);
  EXPECT_EQ(trace.gCurrTraceBuffBlockSize, 501);
  EXPECT_EQ(blockOf(trace.gTraceBuff)->name, "g buffer for trace");
  // Steps of 20 exceed the distance of 10, so each call adds an entry and 600 overrun the first
  // 501.
  for (int k = 1; k < 600; ++k) ASSERT_EQ(trace.sample({AIReal(120 + 20 * k), 100}, down, 10, false), kNoErr);
  ASSERT_EQ(trace.gTraceCount, 600);
  EXPECT_EQ(trace.gCurrTraceBuffBlockSize, 601);
  EXPECT_EQ(blockOf(trace.gTraceBuff)->name, "g buffer2 for trace");
  EXPECT_EQ(blockOf(trace.gTraceBuff)->size, 601 * sizeof(AIRealPoint));
  for (int k = 0; k < 600; ++k) ASSERT_EQ(trace.gTraceBuff[k].h, AIReal(120 + 20 * k)) << k;
}

TEST_F(PointTraceTest, AFailedAllocationTakesNoSample) {
  trace.restart(down);
  kxhost::Host::current()->blocks().failNextAllocationNamed("g buffer for trace");
  EXPECT_EQ(trace.sample({100, 130}, down, 10, true), kOutOfMemoryErr);
  EXPECT_EQ(trace.gTraceCount, 0);
  EXPECT_EQ(trace.gTraceBuff, nullptr);
  // The previous point stays at the down point too, so a later sample is still measured from
  // there.
  EXPECT_EQ(trace.gPrvEndPoint.v, 100);
}

TEST_F(PointTraceTest, RestartingFreesTheSamples) {
  trace.restart(down);
  ASSERT_EQ(trace.sample({100, 130}, down, 10, false), kNoErr);
  trace.restart({5, 5});
  EXPECT_EQ(trace.gTraceBuff, nullptr);
  EXPECT_EQ(trace.gTraceCount, 0);
  EXPECT_EQ(trace.gCurrTraceBuffBlockSize, 0);
  EXPECT_EQ(trace.gPrvEndPoint.h, 5);
}

}  // namespace
