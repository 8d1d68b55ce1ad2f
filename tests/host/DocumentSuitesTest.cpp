/*
 * Checks the document, view and application-context suites against the state the host holds. The
 * tests fetch the suite tables straight from the host, open a document where one is needed, set
 * its view's origin, zoom and size directly, and compare what the suites answer. Without a
 * document the calls answer kNoDocumentErr. Points pass from document to view by subtracting the
 * origin, turning v over and multiplying by the zoom, and the view's bounds must agree with that.
 */
#include <cmath>
#include <thread>

#include "AIAppContext.h"
#include "AIArt.h"
#include "AIDocument.h"
#include "AIDocumentView.h"
#include "ErrorFunction.h"
#include "FakePlugin.h"

namespace {

// The suites work before any plug-in is attached; only the application-context test attaches one,
// as it needs the plug-in's own reference.
class DocumentSuites : public HostWithFakePlugin {
 protected:
  const AIDocumentSuite* documents = plugin.suite<AIDocumentSuite>(kAIDocumentSuite, 13);
  const AIDocumentViewSuite* views = plugin.suite<AIDocumentViewSuite>(kAIDocumentViewSuite, 11);
  const AIAppContextSuite* contexts = plugin.suite<AIAppContextSuite>(kAIAppContextSuite, 4);
};

TEST_F(DocumentSuites, AnswerNoDocumentUntilOneIsOpen) {
  AIDocumentHandle document = nullptr;
  int16_t value = 0;
  const AIRealPoint art{0, 0};
  AIPoint view{};
  EXPECT_EQ(documents->GetDocument(&document), kNoDocumentErr);
  EXPECT_EQ(documents->GetDocumentRulerUnits(&value), kNoDocumentErr);
  EXPECT_EQ(documents->GetDocumentColorModel(&value), kNoDocumentErr);
  EXPECT_EQ(documents->RedrawDocument(), kNoDocumentErr);
  EXPECT_EQ(views->ArtworkPointToViewPoint(nullptr, &art, &view), kNoDocumentErr);

  ASSERT_EQ(host.newDocument().setRulerUnits(kCentimetersUnits), kNoErr);
  EXPECT_EQ(documents->GetDocument(&document), kNoErr);
  EXPECT_NE(document, nullptr);
  EXPECT_EQ(documents->GetDocumentRulerUnits(&value), kNoErr);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(documents->RedrawDocument(), kNoErr);
  // The host does not paint here: a redraw is seen as a count on the view.
  EXPECT_EQ(host.document()->view().redrawRequests, 1);
}

// The document belongs to the host's thread: a document or art suite called
// from any other ends the process naming the function, before it reads or
// changes anything; on the host's thread the same calls answer.
TEST_F(DocumentSuites, CalledFromAnotherThreadEndTheProcessNamingTheFunction) {
  // In this style googletest runs the test program afresh for each death check, instead of going
  // on in a forked copy, which is unreliable once threads are involved.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const AIArtSuite* arts = plugin.suite<AIArtSuite>(kAIArtSuite, 19);
  ASSERT_NE(arts, nullptr);
  host.newDocument();
  AIArtHandle path = nullptr;
  ASSERT_EQ(arts->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path), kNoErr);
  // The order matters for the last loop, which runs the calls for real: DisposeArt comes last
  // because GetArtType still needs the path.
  const struct {
    const char* function;
    ErrorFunction<AIErr()> call;
  } cases[] = {
      {"GetDocumentRulerUnits",
       [&] {
         int16_t units = 0;
         return documents->GetDocumentRulerUnits(&units);
       }},
      {"GetArtType",
       [&] {
         int16_t type = 0;
         return arts->GetArtType(path, &type);
       }},
      {"DisposeArt", [&] { return arts->DisposeArt(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // The process should end inside the call, so its result is dropped and the join is never
    // completed. The text is matched against what the dying process wrote to standard error.
    EXPECT_DEATH(std::thread([&] { ignoreError(c.call(), DropReason::nobodyToAnswer); }).join(),
                 std::string(c.function) + " was called from a thread other than the host's");
  }
  // The deaths happened in other processes, so the path still exists here and the same calls
  // succeed on the host's thread.
  for (const auto& c : cases) EXPECT_EQ(c.call(), kNoErr) << c.function;
}

TEST_F(DocumentSuites, TheViewFlipsAndScalesDocumentPoints) {
  host.newDocument();
  host.document()->view().viewOrigin = {100, 500};
  host.document()->view().zoom = 2;
  const AIRealPoint art{110.2, 480};
  AIPoint view{};
  ASSERT_EQ(views->ArtworkPointToViewPoint(host.frontView(), &art, &view), kNoErr);
  // (110.2 - 100) * 2 is 20.4, rounded to 20; v is turned over, so (500 - 480) * 2 gives 40.
  EXPECT_EQ(view.h, 20);
  EXPECT_EQ(view.v, 40);
  EXPECT_EQ(views->ArtworkPointToViewPoint(reinterpret_cast<AIDocumentViewHandle>(&view), &art, &view),
            kBadParameterErr);
}

// A view point is the document point's offset rounded half away from zero,
// as std::lround rounds, up to the reals too large for a fraction.
TEST_F(DocumentSuites, ViewPointsRoundHalvesAwayFromZero) {
  host.newDocument();
  host.document()->view().viewOrigin = {0, 0};
  host.document()->view().zoom = 1;
  // The values sit where shortcuts fail: 0.49999999999999994 is the double just below a half, and
  // adding 0.5 before cutting off the fraction would make it 1. 0x1p52 - 0.5 is among the last
  // doubles that have a fraction at all.
  for (const double h : {0.5, -0.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994, 1.5000000000000002,
                         -7.4999999999999991, 1e9 + 0.5, -1e9 - 0.5, 2147483646.5, 0x1p52 - 0.5, 0.0, -0.0}) {
    // v is negated because the view turns it over: with the origin at 0 both coordinates must give
    // the rounded h.
    const AIRealPoint art{AIReal(h), AIReal(-h)};
    AIPoint view{};
    ASSERT_EQ(views->ArtworkPointToViewPoint(nullptr, &art, &view), kNoErr);
    // Narrowed to AIReal first, as the suite sees it, so the expectation also holds where the real
    // is smaller than a double.
    EXPECT_EQ(view.h, static_cast<int32_t>(std::lround(AIReal(h)))) << h;
    EXPECT_EQ(view.v, static_cast<int32_t>(std::lround(AIReal(h)))) << h;
  }
}

TEST_F(DocumentSuites, TheViewsBoundsFollowItsOriginZoomAndSize) {
  AIRealRect bounds{};
  EXPECT_EQ(views->GetDocumentViewBounds(nullptr, &bounds), kNoDocumentErr);
  host.newDocument();
  host.document()->view().viewOrigin = {100, 500};
  host.document()->view().zoom = 2;
  host.document()->view().pixels = {400, 300};
  ASSERT_EQ(views->GetDocumentViewBounds(nullptr, &bounds), kNoErr);
  EXPECT_EQ(bounds.left, 100);
  // 400 pixels at zoom 2 cover 200 document units, so right is 100 + 200; bottom is 500 - 150, as
  // v falls going down the page.
  EXPECT_EQ(bounds.top, 500);
  EXPECT_EQ(bounds.right, 300);
  EXPECT_EQ(bounds.bottom, 350);
  // The bounds' corners are the view's corners.
  const AIRealPoint corner{bounds.right, bounds.bottom};
  AIPoint view{};
  ASSERT_EQ(views->ArtworkPointToViewPoint(nullptr, &corner, &view), kNoErr);
  EXPECT_EQ(view.h, 400);
  EXPECT_EQ(view.v, 300);
  EXPECT_EQ(views->GetDocumentViewBounds(host.frontView(), nullptr), kBadParameterErr);
}

TEST_F(DocumentSuites, AppContextsCloseInTheReverseOrder) {
  ASSERT_EQ(plugin.attach(), kNoErr);
  AIAppContextHandle outer = nullptr, inner = nullptr;
  ASSERT_EQ(contexts->PushAppContext(plugin.self, &outer), kNoErr);
  ASSERT_EQ(contexts->PushAppContext(plugin.self, &inner), kNoErr);
  EXPECT_EQ(host.appContextDepth(), 2u);
  // The outer context cannot close while the inner one is open, and the refusal leaves both in
  // place, as the two pops after it show.
  EXPECT_EQ(contexts->PopAppContext(outer), kBadParameterErr);
  EXPECT_EQ(contexts->PopAppContext(inner), kNoErr);
  EXPECT_EQ(contexts->PopAppContext(outer), kNoErr);
  // A context that has been closed is unknown, even though its handle is still held.
  EXPECT_EQ(contexts->PopAppContext(outer), kBadParameterErr);
  EXPECT_EQ(contexts->PushAppContext(reinterpret_cast<SPPluginRef>(&outer), &outer), kBadParameterErr);
}

}  // namespace
