// What undo holds by the document's own accounting: the art disposed in its
// steps and the old values only it keeps, each counted once, and nothing of
// what the document still shares.
#include "DocumentFixture.h"

namespace {

class UndoMemory : public DocumentTest {
 protected:
  static constexpr size_t kAnchors = 1000;
  static constexpr size_t kAnchorBytes = kAnchors * sizeof(AIPathSegment);

  AIArtHandle longPath() {
    std::vector<AIPathSegment> segments;
    for (size_t i = 0; i < kAnchors; ++i) segments.push_back(corner(AIReal(i), AIReal(i % 7)));
    return newPath(segments);
  }
  void moveFirstAnchor(AIArtHandle p) {
    const AIPathSegment moved = corner(-5, -5);
    ASSERT_EQ(path.SetPathSegments(p, 0, 1, &moved), kNoErr);
  }
  size_t held() { return document.undo().heldBytes(); }
};

TEST_F(UndoMemory, ADisposedPathIsHeldUntilItsStepIsDropped) {
  AIArtHandle p = longPath();
  document.undo().forget();
  EXPECT_EQ(held(), 0u);
  ASSERT_EQ(art.DisposeArt(p), kNoErr);
  document.undo().commit();
  EXPECT_GE(held(), kAnchorBytes);
  document.undo().forget();
  EXPECT_EQ(held(), 0u);
}

TEST_F(UndoMemory, AnOldValueIsCountedOnceAndOnlyWhenNothingElseHoldsIt) {
  AIArtHandle original = longPath(), copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(original, kPlaceAbove, original, &copy), kNoErr);
  document.undo().forget();

  moveFirstAnchor(copy);
  document.undo().commit();
  EXPECT_LT(held(), kAnchorBytes) << "the old anchors are the original's still";

  moveFirstAnchor(original);
  document.undo().commit();
  EXPECT_GE(held(), kAnchorBytes) << "only the two steps hold the old anchors now";
  EXPECT_LT(held(), 2 * kAnchorBytes) << "and they hold one value";
}

}  // namespace
