// The entries of a trace: a sample whenever the cursor has gone farther than
// the leave distance from the last one, in a host block that grows.
#include "ToolEngineTest.h"
#include "tools/common/TraceBuffer.h"

namespace {

// Checks how trace entries are stored: when a point counts as far from the last sample, how the
// block grows, and what a failed allocation or a restart leaves behind. The tests restart a buffer
// at the down point, append entries, then compare the buffer's own counters with the host's block
// list, which shows the name and size of the block really allocated. TearDown releases both
// buffers, whatever a test left in them.
class TraceBufferTest : public ToolEngineTest {
 protected:
  void TearDown() override {
    points.release();
    lens.release();
  }
  static const kxhost::BlockInfo* blockOf(const void* p) {
    return kxhost::Host::current()->blocks().find(const_cast<void*>(p));
  }

  TraceBuffer<AIRealPoint> points;
  TraceBuffer<LensTraceEntry> lens;
  const AIRealPoint down = {100, 100};
};

struct FarCase {
  AIRealPoint current;
  bool far;
};

TEST_F(TraceBufferTest, APointIsFarWhenEitherCoordinatePassesTheLeaveDistance) {
  // At a leave distance of 10, a point exactly 10 away is still near. {107, 93} is off by 7 on
  // both axes and stays near too, so the two offsets are not added up.
  const FarCase cases[] = {
      {{110, 100}, false}, {{110.5f, 100}, true}, {{100, 89.5f}, true}, {{107, 93}, false}, {{111, 111}, true},
  };
  points.restart(down);
  for (const FarCase& c : cases)
    EXPECT_EQ(points.isFarFromSample(c.current, 10), c.far) << c.current.h << ", " << c.current.v;
}

TEST_F(TraceBufferTest, GrowsByAHundredEntriesKeepingWhatItHolds) {
  points.restart(down);
  ASSERT_EQ(points.append({{120, 100}}), kNoErr);
  EXPECT_EQ(points.gCurrTraceBuffBlockSize, 501);
  EXPECT_EQ(blockOf(&points[0])->name, "g buffer for trace");
  for (int k = 1; k < 600; ++k) ASSERT_EQ(points.append({{AIReal(120 + 20 * k), 100}}), kNoErr);
  ASSERT_EQ(points.gTraceCount, 600);
  // The first block holds 501 entries, so the 502nd append adds one step of 100, and all 600 fit
  // in 601.
  EXPECT_EQ(points.gCurrTraceBuffBlockSize, 601);
  EXPECT_EQ(blockOf(&points[0])->name, "g buffer2 for trace");
  EXPECT_EQ(blockOf(&points[0])->size, 601 * sizeof(AIRealPoint));
  for (int k = 0; k < 600; ++k) ASSERT_EQ(points[k].h, AIReal(120 + 20 * k)) << k;
}

TEST_F(TraceBufferTest, RoomForManyEntriesAtOnceGrowsInSteps) {
  lens.restart(down);
  ASSERT_EQ(lens.makeRoom(4001), kNoErr);
  EXPECT_EQ(lens.gCurrTraceBuffBlockSize, 4001) << "501 and 35 steps of 100";
  EXPECT_EQ(blockOf(lens.entries().data())->size, 4001 * sizeof(LensTraceEntry));
  EXPECT_EQ(lens.gTraceCount, 0);
}

TEST_F(TraceBufferTest, AFailedAllocationAddsNothing) {
  points.restart(down);
  kxhost::Host::current()->blocks().failNextAllocationNamed("g buffer for trace");
  EXPECT_EQ(points.append({down, {100, 130}}), kOutOfMemoryErr);
  EXPECT_EQ(points.gTraceCount, 0);
  EXPECT_FALSE(points.exists());
  ASSERT_EQ(points.append({down}), kNoErr);
  // Fills the first block to exactly 501 entries, so that the next append has to allocate a second
  // one.
  for (int k = 1; k < 501; ++k) ASSERT_EQ(points.append({down}), kNoErr);
  kxhost::Host::current()->blocks().failNextAllocationNamed("g buffer2 for trace");
  EXPECT_EQ(points.append({{1, 2}}), kOutOfMemoryErr);
  EXPECT_EQ(points.gTraceCount, 501) << "the entries it had stay";
}

TEST_F(TraceBufferTest, RestartingFreesTheEntries) {
  points.restart(down);
  points.gPrvAutoAngle = 1;
  ASSERT_EQ(points.append({{100, 130}}), kNoErr);
  // Counted while the entries' block is live, so that one block less after the restart means this
  // one was freed.
  const size_t live = kxhost::Host::current()->blocks().live().size();
  points.restart({5, 5});
  EXPECT_EQ(kxhost::Host::current()->blocks().live().size(), live - 1);
  EXPECT_FALSE(points.exists());
  EXPECT_EQ(points.gTraceCount, 0);
  EXPECT_EQ(points.gCurrTraceBuffBlockSize, 0);
  EXPECT_EQ(points.gPrvEndPoint.h, 5);
  EXPECT_EQ(points.gPrvAutoAngle, 0);
}

}  // namespace
