// Integer and plain real keys of a recorded action: written as they are,
// read back held to the field's range, a missing key answered.
#include "AIActionManager.h"
#include "LiveEffectDocument.h"
#include "livegroups/common/ActionParams.h"

namespace {

constexpr ActionParamKeyID kCount = kActionFourCC("cpNm");
constexpr ActionParamKeyID kOffset = kActionFourCC("hOfs");
constexpr IntRange kCounts = {2, 4000};
constexpr RealRange kPoints = {-4000, 4000};

class ActionKeys : public LiveEffectDocument {
 protected:
  void SetUp() override {
    // The base sets up the host first, since the action suite is needed to make the value;
    // TearDown runs the other way round and deletes the value while the suite is still there.
    LiveEffectDocument::SetUp();
    ASSERT_EQ(sAIActionManager->NewActionParamValue(&value), kNoErr);
  }
  void TearDown() override {
    ASSERT_EQ(sAIActionManager->DeleteActionParamValue(value), kNoErr);
    LiveEffectDocument::TearDown();
  }
  AIActionParamValueRef value = nullptr;
};

TEST_F(ActionKeys, IntegersAndRealsGoBackAsTheyWereWritten) {
  ActionParamWriter out(value);
  out.integer(kCount, 12);
  // Both numbers lie inside their ranges and -100.5 is exact in binary, so neither the clamp nor
  // rounding can touch them.
  out.real(kOffset, -100.5);
  ASSERT_EQ(out.result(), kNoErr);
  int32_t count = 0;
  AIReal offset = 0;
  const ActionParamReader in(value);
  EXPECT_EQ(in.integer(kCount, kCounts, count), kNoErr);
  EXPECT_EQ(in.real(kOffset, kPoints, offset), kNoErr);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(offset, AIReal(-100.5));
}

struct IntegerClampCase {
  int32_t count;
  int32_t kept;
};

class IntegerClamps : public ActionKeys, public ::testing::WithParamInterface<IntegerClampCase> {};

TEST_P(IntegerClamps, AreHeldToTheRange) {
  // The writer takes the count as it is and the clamp comes with the read: 0 is stored as 0 and
  // read as 2, INT32_MAX is read as 4000. Both bounds belong to the range, so 4000 stays.
  ActionParamWriter(value).integer(kCount, GetParam().count);
  int32_t count = 0;
  ASSERT_EQ(ActionParamReader(value).integer(kCount, kCounts, count), kNoErr);
  EXPECT_EQ(count, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Counts, IntegerClamps,
                         ::testing::Values(IntegerClampCase{0, 2}, IntegerClampCase{1, 2}, IntegerClampCase{INT32_MAX, 4000},
                                           IntegerClampCase{INT32_MIN, 2}, IntegerClampCase{4000, 4000}));

TEST_F(ActionKeys, ARealOutOfRangeIsHeldAndAUnitRealReadsAsPlain) {
  ActionParamWriter out(value);
  out.real(kOffset, 1e9);
  AIReal offset = 0;
  ASSERT_EQ(ActionParamReader(value).real(kOffset, kPoints, offset), kNoErr);
  EXPECT_EQ(offset, 4000);
  // The same key is written again, now as a distance with a unit, and the plain read has to accept
  // it and answer the new 25 instead of the held 4000.
  out.distance(kOffset, 25);
  ASSERT_EQ(ActionParamReader(value).real(kOffset, kPoints, offset), kNoErr);
  EXPECT_EQ(offset, 25);
}

TEST_F(ActionKeys, AMissingKeyIsAnsweredAndTheFieldKept) {
  // The starting values are neither zero nor a bound of the ranges, so a reader that cleared or
  // clamped the field on failure would be noticed.
  int32_t count = 7;
  AIReal offset = 3;
  const ActionParamReader in(value);
  EXPECT_NE(in.integer(kCount, kCounts, count), kNoErr);
  EXPECT_NE(in.real(kOffset, kPoints, offset), kNoErr);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(offset, 3);
}

}  // namespace
