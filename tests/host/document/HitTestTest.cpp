// The stand-in's hit test: the topmost visible, unlocked path whose curve
// passes within the tolerance of the point; an anchor there wins.
#include "DocumentFixture.h"

namespace {

// Builds small paths in a document, asks the suite what lies at a point and checks the kind, art
// and position it reports. The tests share hitAt, which runs one whole query: hit, read the data,
// release the reference. Requests meant to fail go to the suite directly, since hitAt counts an
// error from any of its calls as a test failure.
class HitTest : public DocumentTest {
 protected:
  const AIHitTestSuite& hits = kxhost::kHitTestSuite;

  AIToolHitData hitAt(AIRealPoint p, AIArtHandle within = nullptr) {
    AIHitRef hit = nullptr;
    EXPECT_EQ(hits.HitTest(within, &p, kCurveHitRequest, &hit), kNoErr);
    AIToolHitData data{};
    // The data is read while the reference is still held. A miss succeeds too and shows only in
    // the type, kNothingHit.
    EXPECT_EQ(hits.GetHitData(hit, &data), kNoErr);
    EXPECT_EQ(hits.ReleaseHitRef(hit), kNoErr);
    return data;
  }
};

TEST_F(HitTest, FindsTheCurveNearThePointWithItsSegmentAndParameter) {
  AIArtHandle curve = newPath({{{0, 0}, {0, 0}, {0, 40}, true}, {{100, 0}, {100, 40}, {100, 0}, true}});
  // The curve's middle lies at (50, 30).
  AIToolHitData hit = hitAt({50, 31.5});
  EXPECT_EQ(hit.type, kSegmentHit);
  EXPECT_EQ(hit.object, curve);
  EXPECT_EQ(hit.segment, 1);
  EXPECT_NEAR(hit.t, 0.5, 1e-6);
  EXPECT_NEAR(hit.point.v, 30, 1e-6);
  EXPECT_EQ(hitAt({50, 33}).type, kNothingHit) << "beyond the tolerance";
  EXPECT_EQ(hitAt({99, 1}).type, kAnchorHit);
}

TEST_F(HitTest, TheClosingCurveIsSegmentZeroAndTheTopmostPathWins) {
  AIArtHandle below = newRect(0, 0, 100, 100);
  AIArtHandle above = newRect(0, 0, 50, 100);
  AIToolHitData hit = hitAt({0, 60});
  EXPECT_EQ(hit.object, above);
  EXPECT_EQ(hit.segment, 0) << "the closing curve";
  EXPECT_EQ(hitAt({75, 100.5}).object, below);
  EXPECT_EQ(hitAt({0, 60}, below).object, below) << "within the art given";
  // The upper path stays hidden to the end, so locking the lower one leaves nothing to hit.
  ASSERT_EQ(art.SetArtUserAttr(above, kArtHidden, kArtHidden), kNoErr);
  EXPECT_EQ(hitAt({0, 60}).object, below);
  ASSERT_EQ(art.SetArtUserAttr(below, kArtLocked, kArtLocked), kNoErr);
  EXPECT_EQ(hitAt({0, 60}).type, kNothingHit);
}

TEST_F(HitTest, PathsInsideGroupsAreFoundAndBadRequestsRefused) {
  AIArtHandle group = newGroup();
  AIArtHandle inside = newRect(10, 10, 20, 20, kPlaceInsideOnTop, group);
  EXPECT_EQ(hitAt({15, 20}).object, inside);
  AIRealPoint p = {15, 20};
  AIHitRef hit = nullptr;
  EXPECT_EQ(hits.HitTest(nullptr, &p, 1, &hit), kBadParameterErr);
  EXPECT_EQ(hit, nullptr);
  EXPECT_EQ(hits.HitTest(nullptr, nullptr, kCurveHitRequest, &hit), kBadParameterErr);
  host.failures().add("HitTest", kx_fourcc("Hit!"));
  EXPECT_EQ(hits.HitTest(nullptr, &p, kCurveHitRequest, &hit), kx_fourcc("Hit!"));
}

}  // namespace
