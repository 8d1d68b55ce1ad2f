// Limits and failures: past the art limit the host answers out of memory, any
// call can be made to fail with the error a test gives, and without a document
// the suites answer so. Then the art converter.
#include "AILimits.h"
#include "DocumentFixture.h"

namespace {

// Drives the host into its error answers, then checks the converter's normal result. The limit
// tests set the limit relative to the art already counted, so they know how many pieces still fit,
// and check that a refused call leaves its output handle null. Forced failures are registered on
// the host under the name of the suite call. The converter is called through its own suite, and
// its result is read back through the art suite.
TEST_F(DocumentTest, PastTheArtLimitTheHostAnswersOutOfMemory) {
  const void* table = nullptr;
  ASSERT_EQ(host.basicSuite()->AcquireSuite(kAILimitsSuite, 2, &table), kNoErr);
  auto* limits = static_cast<const AILimitsSuite*>(table);
  int32_t limit = 0;
  ASSERT_EQ(limits->GetMaxArtCount(&limit), kNoErr);
  EXPECT_EQ(limit, 2000000);

  document.setMaxArtCount(document.artCount() + 2);
  AIArtHandle group = newGroup();
  newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle refused = nullptr, copy = nullptr;
  // The group and its path took the two places left, so one more piece is refused, and so is a
  // copy of the group, which needs two.
  EXPECT_EQ(art.NewArt(kPathArt, kPlaceAboveAll, nullptr, &refused), kOutOfMemoryErr);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(art.DuplicateArt(group, kPlaceAbove, group, &copy), kOutOfMemoryErr);
  ASSERT_EQ(limits->GetMaxArtCount(&limit), kNoErr);
  EXPECT_EQ(size_t(limit), document.maxArtCount());
}

TEST_F(DocumentTest, ADuplicateThatJustFitsTheArtLimitIsMade) {
  AIArtHandle group = newGroup();
  newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  newRect(1, 0, 2, 1, kPlaceInsideOnTop, group);
  // The group and its two paths are three pieces, so the copy fills the limit exactly. A check
  // that refused on reaching the limit, not on passing it, would fail here.
  document.setMaxArtCount(document.artCount() + 3);
  AIArtHandle copy = nullptr, refused = nullptr;
  EXPECT_EQ(art.DuplicateArt(group, kPlaceAbove, group, &copy), kNoErr);
  EXPECT_EQ(children(copy).size(), 2u);
  EXPECT_EQ(art.DuplicateArt(group, kPlaceAbove, group, &refused), kOutOfMemoryErr);
  EXPECT_EQ(refused, nullptr);
}

TEST_F(DocumentTest, AnyCallCanBeMadeToFail) {
  AIArtHandle p = newRect(0, 0, 1, 1);
  // The last argument is how many calls pass first: with 1, the second call fails and the third
  // works again. Without it, as for NewArt below, the very next call fails.
  host.failures().add("GetPathSegmentCount", kOutOfMemoryErr, 1);
  int16_t count = 0;
  EXPECT_EQ(path.GetPathSegmentCount(p, &count), kNoErr);
  EXPECT_EQ(path.GetPathSegmentCount(p, &count), kOutOfMemoryErr);
  EXPECT_EQ(path.GetPathSegmentCount(p, &count), kNoErr);
  host.failures().add("NewArt", kx_fourcc("FAIL"));
  AIArtHandle made = nullptr;
  EXPECT_EQ(art.NewArt(kGroupArt, kPlaceAboveAll, nullptr, &made), kx_fourcc("FAIL"));
}

TEST_F(DocumentTest, WithoutADocumentTheSuitesAnswerNoDocument) {
  AIArtHandle p = newRect(0, 0, 1, 1);
  host.closeDocument();
  int16_t type = 0;
  EXPECT_EQ(art.GetArtType(p, &type), kNoDocumentErr);
  // ValidArt returns a yes or no, not an error code, so a closed document shows as false.
  EXPECT_FALSE(art.ValidArt(p, false));
}

TEST_F(DocumentTest, TheConverterOutlinesTextFramesAndLeavesTheRestAlone) {
  kxhost::doc::ArtId text;
  ASSERT_EQ(document.newArt(kTextFrameArt, kPlaceAboveAll, kxhost::doc::kNoArt, &text), kNoErr);
  document.editProps(text).text = "Hi there";
  document.editProps(text).matrix = {1, 0, 0, 1, 100, 50};
  AIArtHandle handle = document.handle(text);
  // The handle goes in by address because the converter replaces it: it comes back naming the new
  // group, and the text frame is no longer live.
  ASSERT_EQ(kxhost::kArtConverterSuite.ConvertToOutlines(&handle), kNoErr);
  EXPECT_FALSE(document.isLive(text));
  int16_t type = 0;
  ASSERT_EQ(art.GetArtType(handle, &type), kNoErr);
  EXPECT_EQ(type, kGroupArt);
  std::vector<AIArtHandle> letters = children(handle);
  EXPECT_EQ(letters.size(), 7u);  // the space makes no outline
  AIRealRect b{};
  ASSERT_EQ(art.GetArtTransformBounds(handle, nullptr, kNoStrokeBounds, &b), kNoErr);
  // The matrix puts the text's origin at (100, 50); these bounds show that the outlines kept that
  // place, with one unit of slack below.
  EXPECT_GT(b.left, 100);
  EXPECT_GT(b.bottom, 49);

  AIArtHandle plain = newRect(0, 0, 1, 1);
  AIArtHandle same = plain;
  ASSERT_EQ(kxhost::kArtConverterSuite.ConvertToOutlines(&same), kNoErr);
  EXPECT_EQ(same, plain);
}

}  // namespace
