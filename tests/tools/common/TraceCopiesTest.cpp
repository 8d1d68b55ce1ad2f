// The Warp and Wave trace copies through the host: with trace on and a yes to
// the question, mouse-up lays a row of copies of the selection, each what a
// plain drag to its trace point makes, in one undo step.
#include <cmath>
#include <numbers>
#include <utility>

#include "support/ExpectNoError.h"
#include "AILayer.h"
#include "AITool.h"
#include "ToolMouseTest.h"
#include "livegroups/common/WorkBound.h"
#include "tools/common/TraceCopies.h"

namespace {

// Plays whole Warp and Wave drags through the host and checks the copies laid down after a yes to
// the trace question. traceTo queues the answer and sends the mouse messages, above collects the
// copies by walking up from the source, and dragTo computes what a copy should look like from the
// shared drag points. The typed fixture runs the common cases for both tools, while two derived
// fixtures cover traces that replace the selection and so leave no source to walk from. The answer
// has to be queued before mouse-up, where the question is asked.
constexpr AIRealPoint kDown = {180, 520};
// A vertical drag of 40 points.
constexpr AIRealPoint kEnd = {180, 560};

template <class Tool>
class TraceCopiesTest : public ToolMouseTest<Tool> {
 protected:
  void SetUp() override {
    ToolMouseTest<Tool>::SetUp();
    // The base class depends on Tool, so its members are reached through this-> here and in the
    // typed tests. Tests that leave traceStep alone expect four steps.
    this->record().trace_f = 1;
  }
  // One closed shape of 200 points, selected.
  DocPath selectedShape() { return this->selectedPaths({scaled(unitPaths()[3], 200, 100, 400)})[0]; }
  // A shape on the current layer and another on a new layer below it, both selected.
  std::vector<DocPath> selectedOnTwoLayers() {
    AILayerHandle first = nullptr, second = nullptr;
    AIArtHandle firstGroup = nullptr, secondGroup = nullptr;
    EXPECT_EQ(sAILayer->GetCurrentLayer(&first), kNoErr);
    EXPECT_EQ(sAILayer->InsertLayer(first, kPlaceBelow, &second), kNoErr);
    EXPECT_EQ(sAILayer->GetLayerGroup(first, &firstGroup), kNoErr);
    EXPECT_EQ(sAILayer->GetLayerGroup(second, &secondGroup), kNoErr);
    // Element 0 lies on the upper layer and element 1 on the lower one; the two-layer tests index
    // the result by this order.
    const std::vector<DocPath> paths = {this->newPath(scaled(unitPaths()[3], 100, 100, 400), firstGroup),
                                        this->newPath(scaled(unitPaths()[1], 100, 220, 450), secondGroup)};
    for (const DocPath& p : paths) this->select(p.art);
    this->settle();
    return paths;
  }
  // The art stacked above art, nearest first.
  static std::vector<AIArtHandle> above(AIArtHandle art) {
    std::vector<AIArtHandle> out;
    // Each call overwrites art with the next sibling up, and a null handle ends the walk. The art
    // passed in is left out, so for a source with copies above it, index 0 is the lowest copy,
    // made for the first trace point.
    for (expectNoError(sAIArt->GetArtPriorSibling(art, &art)); art; expectNoError(sAIArt->GetArtPriorSibling(art, &art))) out.push_back(art);
    return out;
  }
  // What a plain drag from kDown to point makes of the shape.
  std::vector<AIPathSegment> dragTo(const DocPath& p, AIRealPoint point, bool horizontal = false) {
    // The transform reads the drag from the shared state, so both points are set before it runs.
    // They stay changed afterwards; the tests call this after mouse-up, when no drag depends on
    // them.
    g->currentPoint = point;
    g->downPoint = kDown;
    return this->singleTransform(p, horizontal);
  }
  // Drags from kDown to end and says yes to the trace question.
  void traceTo(AIRealPoint end, int32_t modifiers = 0, bool yes = true) {
    this->host.user().queueAnswer(yes);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run after a broken drag.
    ASSERT_EQ(this->host.mouseDown(kDown), kNoErr);
    // The stop at 25 is none of the rises the interpolated tests expect, so a copy made from a
    // drag point instead of the divided distance would show. Only Option is passed on while
    // dragging; Command reaches the host at mouse-up alone.
    ASSERT_EQ(this->host.mouseDrag({kDown.h, kDown.v + 25}, modifiers & kToolModifierOption), kNoErr);
    ASSERT_EQ(this->host.mouseDrag(end, modifiers & kToolModifierOption), kNoErr);
    ASSERT_EQ(this->host.mouseUp(end, modifiers), kNoErr);
  }
  // The same within rounding: for trace points summed or divided otherwise.
  static bool close(const std::vector<AIPathSegment>& a, const std::vector<AIPathSegment>& b) {
    // The sizes are compared first because the loop indexes both lists by the length of a.
    if (a.size() != b.size()) return false;
    const auto near = [](AIRealPoint x, AIRealPoint y) {
      return std::abs(x.h - y.h) < 1e-6 && std::abs(x.v - y.v) < 1e-6;
    };
    for (size_t k = 0; k < a.size(); ++k)
      if (!near(a[k].p, b[k].p) || !near(a[k].in, b[k].in) || !near(a[k].out, b[k].out)) return false;
    return true;
  }
  size_t artCount() { return this->host.document()->artCount(); }
  int32_t layerCount() {
    int32_t n = 0;
    EXPECT_EQ(sAILayer->CountLayers(&n), kNoErr);
    return n;
  }
};

using Tools = ::testing::Types<WarpTool, WaveTool>;
TYPED_TEST_SUITE(TraceCopiesTest, Tools);

// The interpolated kinds: Warp 1..6, Wave 2..7.
int16_t interpolatedKind(int16_t warpKind, bool wave) { return int16_t(warpKind + (wave ? 1 : 0)); }

// The rises are distances in v above kDown. With unchangedOnTop one more copy, equal to the
// source, is expected above those listed.
struct ProfileCase {
  int16_t warpKind;
  std::vector<double> rises;  // of each copy, bottom up
  bool unchangedOnTop;
};

TYPED_TEST(TraceCopiesTest, EachCopyIsTheDragToItsTracePointAndOneUndoTakesThemAll) {
  const bool wave = std::is_same_v<TypeParam, WaveTool>;
  // The drag rises 40 in four steps. Kind 1 grows evenly; kind 2 by the square of the fraction, 40
  // * (1/4)^2 = 2.5 for the first copy; kind 3 is its mirror, 40 * (1 - (3/4)^2) = 17.5. Kind 4
  // climbs like kind 1 and comes down again, ending on the unchanged shape.
  const ProfileCase cases[] = {
      {1, {10, 20, 30, 40}, false},
      {2, {2.5, 10, 22.5, 40}, false},
      {3, {17.5, 30, 37.5, 40}, false},
      {4, {10, 20, 30, 40, 30, 20, 10}, true},
  };
  const DocPath shape = this->selectedShape();
  for (const ProfileCase& c : cases) {
    this->record().traceKind = interpolatedKind(c.warpKind, wave);
    this->settle();
    // Both counts are taken after settle, so that the differences below belong to the trace and
    // not to the setup or the case before.
    const size_t steps = this->undoSteps(), art = this->artCount();
    this->traceTo(kEnd);
    const std::string kind = "trace kind " + std::to_string(c.warpKind);
    this->expectUntouched({shape}, kind + ": the selection is the unchanged state");
    const std::vector<AIArtHandle> copies = this->above(shape.art);
    // For kind 4 this is 7 rises and the unchanged copy, 8 in all. It must be an ASSERT, since the
    // loop below indexes copies by the rises.
    ASSERT_EQ(copies.size(), c.rises.size() + (c.unchangedOnTop ? 1 : 0)) << kind;
    for (size_t k = 0; k < c.rises.size(); ++k) {
      const auto expected = this->dragTo(shape, {kEnd.h, static_cast<AIReal>(kDown.v + c.rises[k])});
      EXPECT_TRUE(this->same(this->segmentsOf(copies[k]), expected)) << kind << ", copy " << k;
    }
    if (c.unchangedOnTop) {
      EXPECT_TRUE(this->same(this->segmentsOf(copies.back()), shape.source)) << kind;
    }
    ASSERT_EQ(this->host.user().shown().size(), 1u);
    EXPECT_EQ(this->host.user().shown()[0].text, kTraceQuestion);
    // The host keeps the messages it has shown, so without this the next case would count two
    // questions.
    this->host.user().clearShown();
    EXPECT_EQ(this->undoSteps(), steps + 1) << kind;
    // Besides checking that one undo is enough, this clears the copies away; otherwise the next
    // case would find them above the shape.
    ASSERT_TRUE(this->host.document()->undo().undoLastStep());
    EXPECT_EQ(this->artCount(), art) << kind;
  }
}

TYPED_TEST(TraceCopiesTest, WithOptionTheTracePointsMoveAcross) {
  const bool wave = std::is_same_v<TypeParam, WaveTool>;
  this->record().traceKind = interpolatedKind(1, wave);
  this->record().traceStep = 2;
  const DocPath shape = this->selectedShape();
  // The drag goes 40 across but only 10 up, so a trace that divided the rise instead would give
  // clearly different copies.
  const AIRealPoint end = {kDown.h + 40, kDown.v + 10};
  this->traceTo(end, kToolModifierOption);
  const std::vector<AIArtHandle> copies = this->above(shape.art);
  ASSERT_EQ(copies.size(), 2u);
  // Half of 40 puts the first trace point at h 200, while v is the release's 530 for both copies:
  // with Option only the horizontal part is divided.
  EXPECT_TRUE(this->same(this->segmentsOf(copies[0]), this->dragTo(shape, {kDown.h + 20, end.v}, true)));
  EXPECT_TRUE(this->same(this->segmentsOf(copies[1]), this->dragTo(shape, end, true)));
}

TYPED_TEST(TraceCopiesTest, NoKeepsThePreviewAndAReleaseAtTheStartAsksNothing) {
  const DocPath shape = this->selectedShape();
  this->traceTo(kEnd, 0, false);
  EXPECT_TRUE(this->same(this->segmentsOf(shape.art), this->dragTo(shape, kEnd)));
  EXPECT_TRUE(this->above(shape.art).empty());
  EXPECT_EQ(this->host.user().shown().size(), 1u);
  this->host.user().clearShown();
  // The No left the preview in the drawing, so it is undone to let the following drags start from
  // the source again.
  ASSERT_EQ(this->host.document()->undo().undoLastStep(), true);
  ASSERT_EQ(this->host.mouseDown(kDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag(kEnd), kNoErr);
  // The drag really goes to kEnd first and then comes back to half a point from the start, so it
  // is the place of the release, not a missing drag, that keeps the question away.
  ASSERT_EQ(this->host.mouseDrag({kDown.h, kDown.v + 0.5f}), kNoErr);
  ASSERT_EQ(this->host.mouseUp({kDown.h, kDown.v + 0.5f}), kNoErr);
  EXPECT_TRUE(this->host.user().shown().empty()) << "released beside the mouse-down point";
  ASSERT_EQ(this->host.mouseDown(kDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag(kEnd), kNoErr);
  // Released far from the start, where a question would be due, so that the discard modifier alone
  // accounts for the silence.
  ASSERT_EQ(this->host.mouseUp(kEnd, kToolModifierDiscard), kNoErr);
  EXPECT_TRUE(this->host.user().shown().empty()) << "discarded";
}

TYPED_TEST(TraceCopiesTest, ASelectionOfTwoPathsIsGroupedAndTheGroupCopied) {
  this->record().traceKind = interpolatedKind(1, std::is_same_v<TypeParam, WaveTool>);
  this->record().traceStep = 2;
  const std::vector<DocPath> paths =
      this->selectedPaths({scaled(unitPaths()[3], 100, 100, 400), scaled(unitPaths()[1], 100, 220, 450)});
  AIArtHandle layerGroup = nullptr;
  // Noted before the trace, so that the parent found afterwards can be told from the layer's own
  // group.
  ASSERT_EQ(sAIArt->GetArtParent(paths[0].art, &layerGroup), kNoErr);
  this->traceTo(kEnd);
  AIArtHandle group = nullptr, second = nullptr;
  ASSERT_EQ(sAIArt->GetArtParent(paths[0].art, &group), kNoErr);
  ASSERT_EQ(sAIArt->GetArtParent(paths[1].art, &second), kNoErr);
  ASSERT_NE(group, layerGroup);
  EXPECT_EQ(group, second);
  AIArtHandle first = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(group, &first), kNoErr);
  EXPECT_EQ(first, paths[1].art) << "the stacking order kept: the later path was on top";
  this->expectUntouched(paths, "the grouped selection");
  // The walk starts at the new group, because the copies are siblings of the group and not of the
  // paths inside it.
  const std::vector<AIArtHandle> copies = this->above(group);
  ASSERT_EQ(copies.size(), 2u);
  AIArtHandle copied = nullptr;
  // copies[1] is the upper copy, made for the whole drag. Its first child is the topmost path, the
  // copy of paths[1], and the next sibling below is the copy of paths[0].
  ASSERT_EQ(sAIArt->GetArtFirstChild(copies[1], &copied), kNoErr);
  EXPECT_TRUE(this->same(this->segmentsOf(copied), this->dragTo(paths[1], kEnd)));
  ASSERT_EQ(sAIArt->GetArtSibling(copied, &copied), kNoErr);
  EXPECT_TRUE(this->same(this->segmentsOf(copied), this->dragTo(paths[0], kEnd)));
}

// Each layer's part of the selection is traced beside itself; with Command the
// copies of one trace point share that point's new layer.
TYPED_TEST(TraceCopiesTest, ASelectionOnTwoLayersIsTracedInEach) {
  this->record().traceKind = interpolatedKind(1, std::is_same_v<TypeParam, WaveTool>);
  this->record().traceStep = 2;
  const std::vector<DocPath> paths = this->selectedOnTwoLayers();
  // Two steps over a rise of 40 give v 540 and 560. The list runs from the first trace point to
  // the last, which is also bottom to top among the copies.
  const AIRealPoint points[] = {{kEnd.h, kDown.v + 20}, kEnd};

  this->traceTo(kEnd);
  this->expectUntouched(paths, "the selection is the unchanged state");
  for (const DocPath& p : paths) {
    const std::vector<AIArtHandle> copies = this->above(p.art);
    ASSERT_EQ(copies.size(), 2u) << "beside its own source";
    for (size_t k = 0; k < copies.size(); ++k)
      EXPECT_TRUE(this->same(this->segmentsOf(copies[k]), this->dragTo(p, points[k]))) << k;
  }
  // Takes the first trace back, so that the Command trace starts with the same sources and no
  // copies beside them.
  ASSERT_TRUE(this->host.document()->undo().undoLastStep());

  const int32_t layers = this->layerCount();
  this->traceTo(kEnd, kToolModifierCommand);
  // Two trace points make two layers, although four copies are made: a layer belongs to a point,
  // not to a source.
  ASSERT_EQ(this->layerCount(), layers + 2);
  for (int32_t n = 0; n < 2; ++n) {
    AILayerHandle layer = nullptr;
    AIArtHandle group = nullptr, copy = nullptr;
    ASSERT_EQ(sAILayer->GetNthLayer(n, &layer), kNoErr);
    ASSERT_EQ(sAILayer->GetLayerGroup(layer, &group), kNoErr);
    ASSERT_EQ(sAIArt->GetArtFirstChild(group, &copy), kNoErr);
    std::vector<std::vector<AIPathSegment>> copies;
    for (; copy; expectNoError(sAIArt->GetArtSibling(copy, &copy))) copies.push_back(this->segmentsOf(copy));
    ASSERT_EQ(copies.size(), 2u) << "both sources' copies in layer " << n;
    // Layer 0 is the topmost and holds the last trace point, so the index runs backwards: layer 0
    // takes points[1] and layer 1 takes points[0].
    const AIRealPoint point = points[1 - n];
    // The first source's copy went in first; the second's above it.
    EXPECT_TRUE(this->same(copies[0], this->dragTo(paths[1], point))) << n;
    EXPECT_TRUE(this->same(copies[1], this->dragTo(paths[0], point))) << n;
  }
}

// The copies of every layer's source count against the work bound: a trace
// one anchor past what they make keeps no copy in either layer.
TYPED_TEST(TraceCopiesTest, ATraceOnTwoLayersPastTheWorkBoundKeepsNoCopy) {
  this->record().traceKind = interpolatedKind(1, std::is_same_v<TypeParam, WaveTool>);
  this->record().traceStep = 2;
  const std::vector<DocPath> paths = this->selectedOnTwoLayers();
  const size_t art = this->artCount();
  // Runs one trace under the given bound and returns mouse-up's error with the number of anchors
  // in the copies of both sources. The error is returned and not checked here because the second
  // run is meant to fail. EXPECT is used throughout, since ASSERT cannot leave a lambda that
  // returns a value.
  const auto trace = [&](double bound) {
    const ScopedAnchorBound lowered{bound};
    this->host.user().queueAnswer(true);
    EXPECT_EQ(this->host.mouseDown(kDown), kNoErr);
    EXPECT_EQ(this->host.mouseDrag({kDown.h, kDown.v + 25}), kNoErr);
    EXPECT_EQ(this->host.mouseDrag(kEnd), kNoErr);
    const AIErr err = this->host.mouseUp(kEnd);
    this->settle();
    int64_t made = 0;
    for (const DocPath& p : paths)
      for (AIArtHandle copy : this->above(p.art)) EXPECT_EQ(countAnchors(copy, made), kNoErr);
    return std::pair{err, made};
  };
  // The first run, under the usual bound, measures how many anchors the trace makes, so the test
  // needs no fixed number. Two sources at two trace points give the four new arts checked below.
  const auto [laid, made] = trace(kMaxAnchorsPerRegeneration);
  ASSERT_EQ(laid, kNoErr);
  ASSERT_EQ(this->artCount(), art + 4);
  ASSERT_TRUE(this->host.document()->undo().undoLastStep());
  // With the bound at made - 1 the whole trace is one anchor too large, while the copies of either
  // layer alone would still fit. Failing here shows that the layers are counted together.
  EXPECT_EQ(trace(double(made - 1)), std::pair(kOutOfMemoryErr, int64_t(0)));
  EXPECT_EQ(this->artCount(), art);
  this->expectUntouched(paths, "the sources");
}

TYPED_TEST(TraceCopiesTest, AFreeTraceCopiesEverySampleAndTheLastDragPoint) {
  this->record().traceKind = 0;
  this->record().traceLeave = 10;
  const DocPath shape = this->selectedShape();
  this->host.user().queueAnswer(true);
  ASSERT_EQ(this->host.mouseDown(kDown), kNoErr);
  // Measured from the last sample, with a leave distance of 10: 525 is 5 from the start and
  // dropped, 535 is 15 away and kept, 540 is only 5 on, 552 is 17 on and kept. 555 is 3 on, but it
  // is copied as the last drag point.
  const AIRealPoint drags[] = {{180, 525}, {180, 535}, {180, 540}, {186, 552}, {186, 555}};
  for (const AIRealPoint& p : drags) ASSERT_EQ(this->host.mouseDrag(p), kNoErr);
  ASSERT_EQ(this->host.mouseUp({186, 555}), kNoErr);
  const std::vector<AIArtHandle> copies = this->above(shape.art);
  const AIRealPoint expected[] = {{180, 535}, {186, 552}, {186, 555}};
  ASSERT_EQ(copies.size(), std::size(expected));
  for (size_t k = 0; k < copies.size(); ++k)
    EXPECT_TRUE(this->same(this->segmentsOf(copies[k]), this->dragTo(shape, expected[k]))) << k;
  EXPECT_EQ(this->liveBlocksNamed("g buffer for trace"), 0u);
}

TYPED_TEST(TraceCopiesTest, AFreeTraceWithoutASampleUndoesThePreviewAndStillGroups) {
  this->record().traceKind = 0;
  // The drag covers 40 points, less than the leave distance of 100, so no sample is taken. The
  // last drag point is then not copied either, although the question was answered with yes.
  this->record().traceLeave = 100;
  const std::vector<DocPath> paths =
      this->selectedPaths({scaled(unitPaths()[3], 100, 100, 400), scaled(unitPaths()[1], 100, 220, 450)});
  const size_t art = this->artCount();
  this->traceTo(kEnd);
  this->expectUntouched(paths, "no sample");
  EXPECT_EQ(this->artCount(), art + 1) << "the new group, no copy";
}

TYPED_TEST(TraceCopiesTest, WithCommandEachCopyLandsInALayerOfItsOwn) {
  this->record().traceKind = interpolatedKind(1, std::is_same_v<TypeParam, WaveTool>);
  this->record().traceStep = 3;
  const DocPath shape = this->selectedShape();
  const int32_t layers = this->layerCount();
  this->traceTo(kEnd, kToolModifierCommand);
  ASSERT_EQ(this->layerCount(), layers + 3);
  for (int32_t n = 0; n < 3; ++n) {
    AILayerHandle layer = nullptr;
    AIArtHandle group = nullptr, copy = nullptr;
    ASSERT_EQ(sAILayer->GetNthLayer(n, &layer), kNoErr);
    ASSERT_EQ(sAILayer->GetLayerGroup(layer, &group), kNoErr);
    ASSERT_EQ(sAIArt->GetArtFirstChild(group, &copy), kNoErr);
    AIArtHandle more = nullptr;
    EXPECT_EQ(sAIArt->GetArtSibling(copy, &more), kNoErr);
    EXPECT_EQ(more, nullptr) << "one copy in layer " << n;
    // Layer 0 holds the full 40, layer 1 two thirds or about 26.7, and layer 2 about 13.3. Thirds
    // may round differently from the tool's own division, hence close instead of same in the
    // check.
    const auto rise = static_cast<AIReal>(40.0 * (3 - n) / 3);
    EXPECT_TRUE(this->close(this->segmentsOf(copy), this->dragTo(shape, {kEnd.h, kDown.v + rise}))) << n;
  }
  AILayerHandle current = nullptr, top = nullptr;
  EXPECT_EQ(sAILayer->GetCurrentLayer(&current), kNoErr);
  EXPECT_EQ(sAILayer->GetNthLayer(0, &top), kNoErr);
  EXPECT_EQ(current, top) << "the last copy's layer is current";
}

TYPED_TEST(TraceCopiesTest, AHostErrorTakesTheTraceBackWhole) {
  this->record().traceKind = interpolatedKind(1, std::is_same_v<TypeParam, WaveTool>);
  const DocPath shape = this->selectedShape();
  const size_t steps = this->host.document()->undo().stepCount();
  // Two duplicates succeed and the third call fails, so the error arrives when there is already
  // work to take back.
  this->host.failures().add("DuplicateArt", kOutOfMemoryErr, 2);
  this->host.user().queueAnswer(true);
  ASSERT_EQ(this->host.mouseDown(kDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag(kEnd), kNoErr);
  EXPECT_EQ(this->host.mouseUp(kEnd), kOutOfMemoryErr);
  EXPECT_TRUE(this->above(shape.art).empty()) << "no copy is kept";
  this->expectUntouched({shape}, "the unchanged state");
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(this->liveBlocksNamed("g buffer for trace"), 0u);
  EXPECT_EQ(this->liveBlocksNamed("g buffer for segments"), 0u);
  // The step count is read only after settle, so that a step still being closed when mouse-up
  // returned would be counted too.
  this->settle();
  EXPECT_EQ(this->host.document()->undo().stepCount(), steps) << "the failed drag leaves no undo step";
  // The document's art limit ends it the same way.
  this->host.document()->setMaxArtCount(this->artCount() + 1);
  this->host.user().queueAnswer(true);
  ASSERT_EQ(this->host.mouseDown(kDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag(kEnd), kNoErr);
  // The limit leaves room for one more art while the trace wants four copies, so it runs out
  // partway and must give the same error and the same clean-up.
  EXPECT_EQ(this->host.mouseUp(kEnd), kOutOfMemoryErr);
  EXPECT_TRUE(this->above(shape.art).empty());
  this->expectUntouched({shape}, "the unchanged state");
}

struct TraceFailure {
  const char* call;
  int skip;  // calls of it at mouse-up that still succeed
};

// A copy whose walk meets a host error (reading the copy's children, their
// selection or their paths, or writing one) takes the trace back with the
// error answered at mouse-up: a failed read never passes for the end of the
// group.
TYPED_TEST(TraceCopiesTest, AFailureInACopysWalkIsAnsweredAtMouseUp) {
  // A skip of 1 lets the first such call at mouse-up through, so the error comes at a later stage
  // of the work than a failure on the first call.
  const TraceFailure calls[] = {{"GetArtSibling", 0}, {"GetArtFirstChild", 0}, {"GetArtUserAttr", 1},
                                {"GetPathSegments", 1}, {"SetPathSegments", 0}};
  this->record().traceKind = interpolatedKind(1, std::is_same_v<TypeParam, WaveTool>);
  this->record().traceStep = 2;
  const std::vector<DocPath> paths =
      this->selectedPaths({scaled(unitPaths()[3], 100, 100, 400), scaled(unitPaths()[1], 100, 220, 450)});
  for (const TraceFailure& c : calls) {
    const std::string name = c.call + std::string(" after ") + std::to_string(c.skip);
    this->host.user().queueAnswer(true);
    ASSERT_EQ(this->host.mouseDown(kDown), kNoErr) << name;
    ASSERT_EQ(this->host.mouseDrag(kEnd), kNoErr) << name;
    // Armed after the drag, because the preview's own calls would otherwise use up the skip count
    // or meet the error themselves.
    this->host.failures().add(c.call, kOutOfMemoryErr, c.skip);
    EXPECT_EQ(this->host.mouseUp(kEnd), kOutOfMemoryErr) << name;
    // Removes a failure that may not have been spent, so that it cannot hit the checks below or
    // the next case.
    this->host.failures().clear();
    this->expectUntouched(paths, name);
    EXPECT_EQ(g->matchingArts, nullptr) << name;
    EXPECT_EQ(this->liveBlocksNamed("g buffer for segments"), 0u) << name;
  }
}

// Warp's bend and spiral, and Wave's spiral, replace the selection: the copies
// start at the unchanged state.
class ReplacingTrace : public TraceCopiesTest<WarpTool> {};

TEST_F(ReplacingTrace, TheSpiralsCopiesStartAtTheDownPointAndReplaceTheSelection) {
  for (const int16_t transform : {int16_t(14), int16_t(6)}) {
    record().transform = transform;
    record().traceKind = 1;
    const DocPath shape = selectedShape();
    // The source will be gone after the trace, so the art below it is remembered as the mark from
    // which the copies are found.
    AIArtHandle below = nullptr;
    ASSERT_EQ(sAIArt->GetArtSibling(shape.art, &below), kNoErr);
    const size_t art = artCount();
    traceTo(kEnd);
    EXPECT_FALSE(sAIArt->ValidArt(shape.art, false)) << "the selection is gone";
    // Five copies are added and the source is removed, a net gain of four.
    EXPECT_EQ(artCount(), art + 4) << transform << ": five copies for one source";
    AIArtHandle lowest = nullptr;
    // The lowest copy sits directly above the remembered art. If the shape was at the bottom of
    // its layer, there is no such mark, and the layer's last child is the lowest copy.
    if (below) {
      ASSERT_EQ(sAIArt->GetArtPriorSibling(below, &lowest), kNoErr);
    } else
      ASSERT_EQ(sAIArt->GetArtLastChild(host.document()->handle(host.document()->currentLayer()), &lowest), kNoErr);
    std::vector<AIArtHandle> copies = above(lowest);
    // The walk leaves out the art it starts from, so the lowest copy is put back in front to make
    // index k the k-th trace point.
    copies.insert(copies.begin(), lowest);
    ASSERT_GE(copies.size(), 5u);
    // The rises are 0, 10, 20, 30 and 40; copy 0 is the drag to the down point itself.
    for (size_t k = 0; k < 5; ++k)
      EXPECT_TRUE(same(segmentsOf(copies[k]), dragTo(shape, {kEnd.h, static_cast<AIReal>(kDown.v + 10 * k)})))
          << transform << ", copy " << k;
    // Clears the copies, so that the next transform finds the same artwork below its new shape.
    for (size_t k = 0; k < 5; ++k) ASSERT_EQ(sAIArt->DisposeArt(copies[k]), kNoErr);
  }
}

TEST_F(ReplacingTrace, WithCommandTheFirstCopyStaysInTheCurrentLayer) {
  record().transform = 6;
  record().traceKind = 1;
  record().traceStep = 3;
  selectedShape();
  const int32_t layers = layerCount();
  AILayerHandle current = nullptr;
  // Read before the trace, because a Command trace makes the last copy's layer the current one.
  ASSERT_EQ(sAILayer->GetCurrentLayer(&current), kNoErr);
  AIArtHandle group = nullptr;
  ASSERT_EQ(sAILayer->GetLayerGroup(current, &group), kNoErr);
  traceTo(kEnd, kToolModifierCommand);
  // Three steps and the copy at the start make four copies; the first takes the place of the
  // selection and needs no layer of its own.
  EXPECT_EQ(layerCount(), layers + 3) << "four copies, three new layers";
  AIArtHandle first = nullptr, more = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(group, &first), kNoErr);
  ASSERT_EQ(sAIArt->GetArtSibling(first, &more), kNoErr);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(more, nullptr) << "the selection gone, the first copy alone in the current layer";
}

// Wave's one-period trace: n + 1 copies that move the wave on by a period; the
// last one is the drag's own preview again.
class OnePeriodTrace : public TraceCopiesTest<WaveTool> {};

TEST_F(OnePeriodTrace, StepsAWholePeriodAndReplacesTheSelection) {
  record().traceKind = 1;
  record().transform = 3;
  record().cycle = 2;
  const DocPath shape = selectedShape();
  const size_t art = artCount();
  traceTo(kEnd);
  EXPECT_FALSE(sAIArt->ValidArt(shape.art, false));
  EXPECT_EQ(artCount(), art + 4) << "five copies for one source";
  AIArtHandle top = nullptr;
  ASSERT_EQ(sAIArt->GetArtFirstChild(host.document()->handle(host.document()->currentLayer()), &top), kNoErr);
  std::vector<AIArtHandle> copies;
  // The walk goes from the top down, and inserting at the front turns the list bottom up. It stops
  // at five because older art may lie below the copies.
  for (AIArtHandle a = top; a && copies.size() < 5; expectNoError(sAIArt->GetArtSibling(a, &a))) copies.insert(copies.begin(), a);
  // With a cycle of 2 a period is half the width of the bounds the drag left. If that width is
  // 200, the period is 100 and the five copies lie 20, 40, 60, 80 and 100 past the release point.
  const double period = (g->bounds.right - g->bounds.left) / 2;
  for (size_t k = 0; k < copies.size(); ++k) {
    const auto h = static_cast<AIReal>(kEnd.h + period * double(k + 1) / 5);
    EXPECT_TRUE(close(segmentsOf(copies[k]), dragTo(shape, {h, kEnd.v}))) << k;
  }
  EXPECT_TRUE(close(segmentsOf(copies.back()), dragTo(shape, kEnd))) << "a period on, the wave is the same";
}

}  // namespace
