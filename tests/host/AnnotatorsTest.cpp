/*
 * Checks how the host drives a plug-in's annotator and what it records of the drawing. The fake
 * plug-in adds one annotator while it starts up; each drawing pass then sends it a message, which
 * the test answers through plugin.onMessage, calling the drawer suite with the drawer found in
 * that message. The host keeps those calls as lines of text, and the tests compare them after the
 * pass has returned. Activity, foreign handles, invalidated rectangles and a failing handler are
 * checked the same way, from outside the host.
 */
#include "AIAnnotator.h"
#include "AIAnnotatorDrawer.h"
#include "AIDocumentView.h"
#include "FakePlugin.h"

namespace {

// The suite tables can be fetched in the member initialisers because the base class has already
// built the host and the plug-in. They must be there before SetUp, whose start-up function calls
// through them.
class Annotators : public HostWithFakePlugin {
 protected:
  const AIAnnotatorSuite* annotators = plugin.suite<AIAnnotatorSuite>(kAIAnnotatorSuite, 5);
  const AIAnnotatorDrawerSuite* drawer = plugin.suite<AIAnnotatorDrawerSuite>(kAIAnnotatorDrawerSuite, 6);
  const AIDocumentViewSuite* views = plugin.suite<AIDocumentViewSuite>(kAIDocumentViewSuite, 11);
  AIAnnotatorHandle annotator = nullptr;

  void SetUp() override {
    // Set before attach, which runs it inside the start-up message. The plug-in's self is filled
    // in just before the call, so the lambda reads it then and not here.
    plugin.onStartup = [&] { return annotators->AddAnnotator(plugin.self, "Marks", &annotator); };
    ASSERT_EQ(plugin.attach(), kNoErr);
  }
};

TEST_F(Annotators, DrawOnlyWhileActive) {
  EXPECT_TRUE(host.registrations().annotators.find(annotator)->active) << "a new annotator is active";
  ASSERT_EQ(annotators->SetAnnotatorActive(annotator, 0), kNoErr);
  ASSERT_EQ(host.drawAnnotations(), kNoErr);
  ASSERT_EQ(host.invalidateAnnotations(), kNoErr);
  // The start-up message is answered without being recorded, so an empty list means that neither
  // pass reached the inactive annotator.
  EXPECT_TRUE(plugin.received.empty());
  ASSERT_EQ(annotators->SetAnnotatorActive(annotator, 1), kNoErr);
  ASSERT_EQ(host.drawAnnotations(), kNoErr);
  ASSERT_EQ(host.invalidateAnnotations(), kNoErr);
  EXPECT_EQ(plugin.selectors(), (std::vector<std::string>{kSelectorAIDrawAnnotation, kSelectorAIInvalAnnotation}));
  // The address of a test variable stands for a handle the host never gave out; it is refused, not
  // followed.
  EXPECT_EQ(annotators->SetAnnotatorActive(reinterpret_cast<AIAnnotatorHandle>(&annotator), 1), kBadParameterErr);
  AIAnnotatorHandle again = nullptr;
  // The name is taken since start-up, so adding it a second time is refused.
  EXPECT_EQ(annotators->AddAnnotator(plugin.self, "Marks", &again), kBadParameterErr);
}

TEST_F(Annotators, TheDrawerRecordsEveryCallOfAPass) {
  host.newDocument();
  // The handler runs inside drawAnnotations. It returns an AIErr, so it can use only EXPECT: the
  // ASSERT macros return without a value.
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    auto* m = static_cast<AIAnnotatorMessage*>(message);
    EXPECT_EQ(m->annotator, annotator);
    const AIRealPoint art{100, 700};
    AIPoint at{};
    // The view's v grows downwards: the document point (100, 700) comes out as (100, 92), as the
    // first recorded line shows.
    EXPECT_EQ(views->ArtworkPointToViewPoint(m->view, &art, &at), kNoErr);
    AIRect bounds{};
    const AIRGBColor grey{0xCCCC, 0xCCCC, 0xCCCC};
    const AIPoint outline[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // Fills bounds, which the fill and the aligned text below reuse; the five characters at (100,
    // 92) give (100, 92, 130, 104), 30 wide and 12 high.
    EXPECT_EQ(drawer->GetTextBounds(m->drawer, "12 pt", &at, &bounds), kNoErr);
    // Components are recorded in decimal: 0xCCCC is 52428.
    EXPECT_EQ(drawer->SetColor(m->drawer, &grey), kNoErr);
    EXPECT_EQ(drawer->FillRect(m->drawer, &bounds), kNoErr);
    EXPECT_EQ(drawer->SetFontPreset(m->drawer, 0), kNoErr);
    EXPECT_EQ(drawer->DrawTextAligned(m->drawer, "12 pt", 1, 1, &bounds), kNoErr);
    EXPECT_EQ(drawer->SetLineWidth(m->drawer, 1.5), kNoErr);
    // The count is of pieces, not points: one piece takes four points. The last argument chooses
    // between outline (0) and filled (1).
    EXPECT_EQ(drawer->DrawBeziers(m->drawer, outline, 1, 0), kNoErr);
    return kNoErr;
  };
  ASSERT_EQ(host.drawAnnotations(), kNoErr);
  EXPECT_EQ(host.annotationDrawing(), (std::vector<std::string>{
                                          "text bounds \"12 pt\" at (100, 92) = (100, 92, 130, 104)",
                                          "color 52428 52428 52428",
                                          "fill rect (100, 92, 130, 104)",
                                          "font preset 0",
                                          "text \"12 pt\" aligned 1 1 in (100, 92, 130, 104)",
                                          "line width 1.5",
                                          "outline of 1 pieces (0, 0) (1, 1) (2, 2) (3, 3)",
                                      }));
}

TEST_F(Annotators, EachPassKeepsOnlyItsOwnCalls) {
  host.newDocument();
  const char* text = "first pass";
  // Captures text by reference, so changing the variable between the passes changes what the same
  // handler draws.
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    auto* m = static_cast<AIAnnotatorMessage*>(message);
    const AIRect rect{0, 0, 4, 2};
    const AIPoint curve[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    EXPECT_EQ(drawer->DrawTextAligned(m->drawer, text, 0, 2, &rect), kNoErr);
    // The first letter tells the passes apart: "first pass" starts at point 0, "2nd" at point 3,
    // so its piece is (3, 3) to (6, 6). Anything left from the first pass would show in the list.
    EXPECT_EQ(drawer->DrawBeziers(m->drawer, curve + (text[0] == 'f' ? 0 : 3), 1, 1), kNoErr);
    return kNoErr;
  };
  ASSERT_EQ(host.drawAnnotations(), kNoErr);
  text = "2nd";
  ASSERT_EQ(host.drawAnnotations(), kNoErr);
  EXPECT_EQ(host.annotationDrawing(), (std::vector<std::string>{
                                          "text \"2nd\" aligned 0 2 in (0, 0, 4, 2)",
                                          "filled of 1 pieces (3, 3) (4, 4) (5, 5) (6, 6)",
                                      }));
}

TEST_F(Annotators, ADrawerIsGoodOnlyInsideItsPass) {
  AIAnnotatorDrawer* kept = nullptr;
  plugin.onMessage = [&](const FakePlugin::Received&, void* message) {
    kept = static_cast<AIAnnotatorMessage*>(message)->drawer;
    return kNoErr;
  };
  // A pass reaches the annotator even with no document open.
  ASSERT_EQ(host.drawAnnotations(), kNoErr);
  ASSERT_NE(kept, nullptr);
  const AIRect rect{0, 0, 1, 1};
  // The pointer outlives the pass but the drawer does not, so a plug-in that keeps it gets an
  // error instead of a drawing.
  EXPECT_EQ(drawer->FillRect(kept, &rect), kBadParameterErr);
}

TEST_F(Annotators, InvalidatedRectanglesAreKept) {
  const AIRect rect{1, 2, 3, 4};
  // A null view is accepted, here while no document is open.
  ASSERT_EQ(annotators->InvalAnnotationRect(nullptr, &rect), kNoErr);
  ASSERT_EQ(annotators->InvalAnnotationRect(host.frontView(), &rect), kNoErr);
  EXPECT_EQ(annotators->InvalAnnotationRect(reinterpret_cast<AIDocumentViewHandle>(&plugin), &rect), kBadParameterErr);
  // Three calls were made but two rectangles are kept: the refused one leaves no trace.
  ASSERT_EQ(host.invalidatedRects().size(), 2u);
  EXPECT_EQ(host.invalidatedRects()[1].right, 3);
}

TEST_F(Annotators, AFailedDrawingIsTheResultOfThePass) {
  // A four-character code of the plug-in's own must come back unchanged, not be swapped for a host
  // error.
  plugin.onMessage = [](const FakePlugin::Received&, void*) { return kx_fourcc("draw"); };
  EXPECT_EQ(host.drawAnnotations(), kx_fourcc("draw"));
}

}  // namespace
