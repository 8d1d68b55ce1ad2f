// The drag the Warp and Wave tools share, through the host: every step is one
// transform of the untouched paths from the mouse-down point, and mouse-up
// keeps or discards the last one.
#include <cmath>
#include <numbers>

#include "AITool.h"
#include "ToolMouseTest.h"

namespace {

// Runs each mouse scenario twice, once per tool type, by sending mouse-down, drag and mouse-up
// through the host and then comparing the document's paths with the shapes they were made from.
// Mouse-down starts the drag, the drag steps show previews, and mouse-up keeps the last preview
// or, with the discard modifier, drops it. The globals behind g, the undo step count and the live
// named blocks show what the drag holds and leaves behind. Failures are armed on the host just
// ahead of the event they should hit, because their skip counts run from there.
template <class Tool>
class PreviewDragTest : public ToolMouseTest<Tool> {};

using DragTools = ::testing::Types<WarpTool, WaveTool>;
// Must stand before the first TYPED_TEST. A tool type added to DragTools also has to supply what
// the tests take from TypeParam: kCursorKind, kCursor, kOutOfRange and published().
TYPED_TEST_SUITE(PreviewDragTest, DragTools);

constexpr AIRealPoint kDragDown = {180, 520};

// Checks that steps do not build on each other: after every drag the paths must equal one
// transform of their source shapes, not a transform of the previous preview.
TYPED_TEST(PreviewDragTest, EveryStepTransformsTheUntouchedPathsOnceFromTheDownPoint) {
  auto paths = this->selectedShapes();
  this->settle();
  // Read after the shapes are made and settled, so the later steps + 1 counts the drag alone.
  const size_t steps = this->undoSteps();
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  EXPECT_EQ(g->bounds.left, 100);
  EXPECT_EQ(g->bounds.right, 340);
  // From the down point at v = 520 these go +40, +80, -50 and +20, so the drag turns back and
  // crosses its start. A step that built on the one before would show in the later results.
  const AIRealPoint drags[] = {{185, 560}, {190, 600}, {170, 470}, {175, 540}};
  for (const AIRealPoint& p : drags) {
    ASSERT_EQ(this->host.mouseDrag(p), kNoErr);
    EXPECT_EQ(g->currentPoint.h, p.h);
    this->expectSingleTransforms(paths, false, "drag to " + std::to_string(p.v));
  }
  // Released where the last step was, so the kept paths are held to the transform already on show.
  ASSERT_EQ(this->host.mouseUp({175, 540}), kNoErr);
  this->expectSingleTransforms(paths, false, "kept");
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
  EXPECT_EQ(this->liveBlocksNamed("g buffer for segments"), 0u);
  EXPECT_EQ(this->undoSteps(), steps + 1) << "the kept drag is one undo step";
  // A single undo has to bring back the source shapes, which fails if the previews left steps of
  // their own.
  ASSERT_TRUE(this->host.document()->undo().undoLastStep());
  this->expectUntouched(paths, "after the user's undo");
}

// Two steps on opposite sides of the down point come before the release, so discarding has to go
// back past both previews to the source segments, not to the first preview.
TYPED_TEST(PreviewDragTest, DiscardRestoresTheExactSegmentsAndHandles) {
  auto paths = this->selectedShapes();
  this->settle();
  const size_t steps = this->undoSteps();
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({200, 600}), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({150, 450}), kNoErr);
  ASSERT_EQ(this->host.mouseUp({150, 450}, kToolModifierDiscard), kNoErr);
  this->expectUntouched(paths, "discarded");
  EXPECT_EQ(this->undoSteps(), steps) << "a discarded drag leaves no undo step";
}

// Back within a point of the down point, the tiny last preview stays, unless
// the release discards it.
TYPED_TEST(PreviewDragTest, ReleasingBesideTheDownPointKeepsOrDiscardsTheTinyPreview) {
  // Each round makes its own shapes and disposes of them at the end, so the second round does not
  // find the first round's paths in the selection.
  for (const bool discard : {false, true}) {
    auto paths = this->selectedShapes();
    this->settle();
    ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
    ASSERT_EQ(this->host.mouseDrag({200, 600}), kNoErr);
    // Half a point is less than the movement a first step needs, but the step to (200, 600) has
    // already begun the transform, so this one is carried out too.
    ASSERT_EQ(this->host.mouseDrag({kDragDown.h + 0.5f, kDragDown.v + 0.5f}), kNoErr);
    // Proves that there is a preview to discard; without it the discard round would also pass if
    // the tiny step had drawn nothing.
    ASSERT_FALSE(this->same(this->segmentsOf(paths[1].art), paths[1].source)) << "the tiny preview shows";
    ASSERT_EQ(this->host.mouseUp({kDragDown.h, kDragDown.v}, discard ? kToolModifierDiscard : 0), kNoErr);
    if (discard)
      this->expectUntouched(paths, "discarded");
    else
      this->expectSingleTransforms(paths, false, "kept");
    for (const DocPath& p : paths) EXPECT_EQ(sAIArt->DisposeArt(p.art), kNoErr);
  }
}

// One path lies directly in the group and two lie in a compound path inside it. A path gathered
// more than once on the way down would come out transformed twice in a step.
TYPED_TEST(PreviewDragTest, PathsInSelectedGroupsAndCompoundPathsAreTransformedOnce) {
  AIArtHandle group = nullptr, compound = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  ASSERT_EQ(sAIArt->NewArt(kCompoundPathArt, kPlaceInsideOnTop, group, &compound), kNoErr);
  const std::vector<TestPath> shapes = unitPaths();
  std::vector<DocPath> paths = {this->newPath(scaled(shapes[1], 100, 100, 400), group),
                                this->newPath(scaled(shapes[3], 80, 150, 450), compound),
                                this->newPath(scaled(shapes[0], 60, 160, 460), compound)};
  // Just the group is passed to select(), although the checks are made on the three paths below
  // it.
  this->select(group);
  this->settle();
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  for (const AIRealPoint& p : {AIRealPoint{185, 560}, AIRealPoint{160, 480}}) {
    ASSERT_EQ(this->host.mouseDrag(p), kNoErr);
    this->expectSingleTransforms(paths, false, "drag to " + std::to_string(p.v));
  }
  ASSERT_EQ(this->host.mouseUp({160, 480}), kNoErr);
}

// The driver is chosen anew at each step from that step's modifiers. The sequence vertical,
// horizontal, vertical shows that nothing of the earlier direction stays in the paths.
TYPED_TEST(PreviewDragTest, OptionSwitchesToTheHorizontalDriverMidDrag) {
  auto paths = this->selectedShapes();
  this->settle();
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({200, 560}), kNoErr);
  this->expectSingleTransforms(paths, false, "vertical");
  // Taken from a step without Option, so the check below needs no tool-specific cursor number,
  // just that the horizontal cursor follows directly on the vertical one.
  const int16_t vertical = g->cursorID;
  ASSERT_EQ(this->host.mouseDrag({240, 570}, kToolModifierOption), kNoErr);
  this->expectSingleTransforms(paths, true, "with Option");
  EXPECT_EQ(g->cursorID, vertical + 1) << "the horizontal cursor";
  ASSERT_EQ(this->host.mouseDrag({250, 580}), kNoErr);
  this->expectSingleTransforms(paths, false, "Option let go");
  ASSERT_EQ(this->host.mouseUp({250, 580}), kNoErr);
}

TYPED_TEST(PreviewDragTest, TheCursorFollowsTheKindAndOption) {
  this->selectedShapes();
  // Set before mouse-down, so the whole drag runs with the kind whose cursor TypeParam::kCursor
  // names.
  this->record().transform = TypeParam::kCursorKind;
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({200, 560}), kNoErr);
  EXPECT_EQ(g->cursorID, TypeParam::kCursor);
  ASSERT_EQ(this->host.mouseDrag({200, 570}, kToolModifierOption), kNoErr);
  EXPECT_EQ(g->cursorID, TypeParam::kCursor + 1);
  ASSERT_EQ(this->host.mouseUp({200, 570}), kNoErr);
}

struct SnapCase {
  const char* name;
  // Also decides the expected driver: the test looks for the horizontal one whenever the Option
  // bit is set.
  int32_t modifiers;
  AIRealPoint point;  // where the drag point goes for a cursor at (150, 450)
};

// The selection's bounds are (100, 400) to (340, 600): its middle is (220, 500).
const SnapCase kSnaps[] = {
    {"none", 0, {150, 450}},
    {"shift", kToolModifierShift, {220, 450}},
    {"shift_option", kToolModifierShift | kToolModifierOption, {150, 500}},
    {"option", kToolModifierOption, {150, 450}},
    {"command", kToolModifierCommand, {150, 450}},
};

// The middle is ((100 + 340) / 2, (400 + 600) / 2) = (220, 500). Shift alone moves (150, 450) to
// (220, 450), and Shift with Option moves it to (150, 500); Option or Command alone leaves it.
TYPED_TEST(PreviewDragTest, ShiftMovesTheDragPointOnlyOnTheLineThroughTheMiddle) {
  auto paths = this->selectedShapes();
  for (const SnapCase& c : kSnaps) {
    ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
    ASSERT_EQ(this->host.mouseDrag({150, 450}, c.modifiers), kNoErr);
    EXPECT_EQ(g->currentPoint.h, c.point.h) << c.name;
    EXPECT_EQ(g->currentPoint.v, c.point.v) << c.name;
    this->expectSingleTransforms(paths, (c.modifiers & kToolModifierOption) != 0, c.name);
    // Discarding puts the source shapes back, so the next case starts from the same bounds and
    // therefore the same middle.
    ASSERT_EQ(this->host.mouseUp({150, 450}, kToolModifierDiscard), kNoErr);
  }
}

struct ClickCase {
  const char* name;
  // The value 0xFFFFFFF0 is 16 ticks short of the wrap. With 20 ticks and the host's one, the
  // clock reads 5 at the drag, yet 21 ticks have passed, so the elapsed time must be an unsigned
  // difference.
  uint32_t clockAtDown;
  uint32_t ticksBetween;  // the host's own tick per event comes on top
  AIReal move;            // both ways
  bool transforms;
};

const ClickCase kClicks[] = {
    {"jiggle", 0, 0, 2, false},
    {"moved_beyond_the_jiggle", 0, 0, 2.5f, true},
    {"jiggle_at_the_last_filtered_tick", 0, 28, 1, false},
    {"jiggle_after_the_click_time", 0, 29, 1, true},
    {"jiggle_across_the_clock_wrap", 0xFFFFFFF0u, 20, 1, false},
    {"long_wait_across_the_clock_wrap", 0xFFFFFFF0u, 40, 1, true},
};

TYPED_TEST(PreviewDragTest, AClickOrAShortJiggleChangesNothing) {
  auto paths = this->selectedShapes();
  for (const ClickCase& c : kClicks) {
    this->settle();
    const size_t steps = this->undoSteps();
    // The clock is only moved forward, so an earlier value is reached by going round: from 50 to 0
    // the advance is 0xFFFFFFCE.
    this->host.advanceClock(c.clockAtDown - this->host.clock());  // wraps as uint32
    ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
    // The elapsed time of the case is measured from this stamp, so a wrong start is caught here
    // and not as a puzzling result further down.
    ASSERT_EQ(static_cast<uint32_t>(g->downTime), c.clockAtDown) << c.name;
    this->host.advanceClock(c.ticksBetween);
    ASSERT_EQ(this->host.mouseDrag({kDragDown.h + c.move, kDragDown.v + c.move}), kNoErr);
    if (c.transforms) {
      this->expectSingleTransforms(paths, false, c.name);
      // The flag stays 1 as long as the steps are ignored as a click and drops to 0 with the first
      // step that transforms.
      EXPECT_EQ(g->first_f, 0) << c.name;
    } else {
      this->expectUntouched(paths, c.name);
      EXPECT_EQ(g->first_f, 1) << c.name;
      // An ignored step must return before any segment buffer is made.
      EXPECT_EQ(g->segmentBuffer, nullptr) << c.name;
    }
    ASSERT_EQ(this->host.mouseUp({kDragDown.h + c.move, kDragDown.v + c.move}), kNoErr);
    EXPECT_EQ(this->undoSteps(), steps + (c.transforms ? 1 : 0)) << c.name;
    // A transformed case was kept at mouse-up, so it is undone here; the next case again needs
    // untouched paths.
    if (c.transforms) this->host.document()->undo().undoLastStep();
  }
}

// The second step is one point from the down point and comes soon after it, which would be ignored
// as a first step. Once a step has transformed, the click filter no longer applies, so the user
// can drag back close to the start.
TYPED_TEST(PreviewDragTest, AfterTheFirstStepASmallMoveStillTransforms) {
  auto paths = this->selectedShapes();
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({kDragDown.h + 10, kDragDown.v + 10}), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({kDragDown.h + 1, kDragDown.v + 1}), kNoErr);
  this->expectSingleTransforms(paths, false, "small move");
  ASSERT_EQ(this->host.mouseUp({kDragDown.h + 1, kDragDown.v + 1}), kNoErr);
}

// Names one host call to fail. With SetPathSegments, skip 1 and failStep 2, the first path of the
// second step is written and the write of the second path fails.
struct FailureCase {
  const char* name;
  const char* call;
  int skip;      // calls of it that still succeed
  // Read by AStepThatFailsIsUndoneByTheNext alone; the other tests that use this struct pick the
  // moment of failure themselves, and the selection scans leave it 0.
  int failStep;  // the drag step that fails (from 1)
};

// Five paths: each step reads the type of all and reads and writes each path.
const FailureCase kFailures[] = {
    {"second_path_write_in_a_later_step", "SetPathSegments", 1, 2},
    {"first_path_write_in_the_first_step", "SetPathSegments", 0, 1},
    {"first_path_count_in_the_first_step", "SetPathSegmentCount", 0, 1},
    {"selecting_the_first_path_in_the_first_step", "SetArtUserAttr", 0, 1},
    {"reading_the_third_path", "GetPathSegments", 2, 1},
    {"undo_of_the_last_step", "UndoChanges", 0, 2},
};

// The failing step must return the injected error, and the step after it must still give a single
// transform of the source shapes, whatever the failure left half done.
TYPED_TEST(PreviewDragTest, AStepThatFailsIsUndoneByTheNext) {
  for (const FailureCase& c : kFailures) {
    auto paths = this->selectedShapes();
    ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
    const AIRealPoint drags[] = {{185, 560}, {190, 600}, {170, 470}};
    for (int step = 1; step <= 3; ++step) {
      // Armed directly before its step, so the skip count is not used up by calls from mouse-down
      // or earlier steps.
      if (step == c.failStep) this->host.failures().add(c.call, kx_fourcc("Fal!"), c.skip);
      const AIErr err = this->host.mouseDrag(drags[step - 1]);
      if (step == c.failStep) {
        EXPECT_EQ(err, kx_fourcc("Fal!")) << c.name;
        // The paths are not compared after the failing step itself, since a failed undo may leave
        // the earlier preview in place; the following step is what must put things right.
        continue;
      }
      ASSERT_EQ(err, kNoErr) << c.name;
      this->expectSingleTransforms(paths, false, std::string(c.name) + ", step " + std::to_string(step));
    }
    ASSERT_EQ(this->host.mouseUp({170, 470}, kToolModifierDiscard), kNoErr);
    this->expectUntouched(paths, c.name);
    for (const DocPath& p : paths) EXPECT_EQ(sAIArt->DisposeArt(p.art), kNoErr);
  }
}

// A write that fails half-way (the count set, the segments refused) must not
// leave a padded or collapsed path behind, nor one mouse-up would keep.
TYPED_TEST(PreviewDragTest, AFailedStepLeavesThePathsAsBeforeTheDragAndMouseUpKeepsNothingOfIt) {
  for (const FailureCase& c : kFailures) {
    // When the undo itself fails, the earlier preview cannot be taken back within that step, so
    // the check for untouched paths would not hold. AStepThatFailsIsUndoneByTheNext covers this
    // case.
    if (std::string(c.call) == "UndoChanges") continue;
    auto paths = this->selectedShapes();
    ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
    // A good step comes first, so the failed one has to go back to the source shapes and not
    // merely to the preview before it.
    ASSERT_EQ(this->host.mouseDrag({185, 560}), kNoErr) << c.name;
    this->host.failures().add(c.call, kx_fourcc("Fal!"), c.skip);
    EXPECT_EQ(this->host.mouseDrag({170, 470}), kx_fourcc("Fal!")) << c.name;
    this->expectUntouched(paths, std::string(c.name) + ", after the failed step");
    // No discard modifier here: an ordinary release after a failed step must not bring back either
    // preview.
    ASSERT_EQ(this->host.mouseUp({170, 470}), kNoErr);
    this->expectUntouched(paths, std::string(c.name) + ", kept");
    for (const DocPath& p : paths) EXPECT_EQ(sAIArt->DisposeArt(p.art), kNoErr);
  }
}

TYPED_TEST(PreviewDragTest, WithoutASegmentBufferTheStepTransformsNothing) {
  auto paths = this->selectedShapes();
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  // Armed after mouse-down because the buffer is asked for by the drag step. It fails one
  // allocation, so the step after it gets its buffer and transforms normally.
  this->host.blocks().failNextAllocationNamed("g buffer for segments");
  EXPECT_EQ(this->host.mouseDrag({200, 600}), kOutOfMemoryErr);
  this->expectUntouched(paths, "no buffer");
  ASSERT_EQ(this->host.mouseDrag({190, 580}), kNoErr);
  this->expectSingleTransforms(paths, false, "the next step");
  ASSERT_EQ(this->host.mouseUp({190, 580}), kNoErr);
}

// The trace buffer is made when the drag moves far enough from the down point, not at mouse-down:
// none exists at 5 points, one is asked for at 30, and the retry at 40 gets it.
TYPED_TEST(PreviewDragTest, FreeTraceSamplesWhileDraggingAndFreesThemAtMouseUp) {
  auto paths = this->selectedShapes();
  this->record().trace_f = 1;
  this->record().traceKind = 0;
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({kDragDown.h, kDragDown.v + 5}), kNoErr);
  EXPECT_EQ(this->liveBlocksNamed("g buffer for trace"), 0u) << "within the leave distance";
  this->host.blocks().failNextAllocationNamed("g buffer for trace");
  EXPECT_EQ(this->host.mouseDrag({kDragDown.h, kDragDown.v + 30}), kOutOfMemoryErr);
  this->expectUntouched(paths, "no trace buffer");
  // The step that failed for want of a trace buffer must not hold on to a segment buffer either.
  EXPECT_EQ(g->segmentBuffer, nullptr);
  ASSERT_EQ(this->host.mouseDrag({kDragDown.h, kDragDown.v + 40}), kNoErr);
  EXPECT_EQ(this->liveBlocksNamed("g buffer for trace"), 1u);
  this->expectSingleTransforms(paths, false, "sampled");
  ASSERT_EQ(this->host.mouseUp({kDragDown.h, kDragDown.v + 40}), kNoErr);
  EXPECT_EQ(this->liveBlocksNamed("g buffer for trace"), 0u);
}

TYPED_TEST(PreviewDragTest, NothingSelectedAnswersNoSelectionAndTheDragDoesNothing) {
  auto paths = this->selectedShapes();
  for (const DocPath& p : paths) ASSERT_EQ(sAIArt->SetArtUserAttr(p.art, kArtSelected, 0), kNoErr);
  this->settle();
  const size_t steps = this->undoSteps();
  // The error is expected, and the drag and release are sent all the same, as a host may do; both
  // must answer kNoErr and do nothing.
  EXPECT_EQ(this->host.mouseDown(kDragDown), kNoSelectionErr);
  EXPECT_EQ(this->host.mouseDrag({200, 600}), kNoErr);
  EXPECT_EQ(this->host.mouseUp({200, 600}, kToolModifierDiscard), kNoErr);
  this->expectUntouched(paths, "nothing selected");
  EXPECT_EQ(this->undoSteps(), steps);
  EXPECT_EQ(this->liveBlocksNamed("matching art"), 0u);
}

// A selection scan that fails at mouse-down is answered there; the drag then
// acts on nothing and leaves no undo step, no list and no buffer.
TYPED_TEST(PreviewDragTest, AFailedSelectionScanIsAnsweredAtMouseDownAndTheDragDoesNothing) {
  // The skips place the failures inside the scan: the first GetMatchingArt, the third GetArtType
  // and the second GetArtTransformBounds, so a scan that is partly done must also free its list.
  const FailureCase scans[] = {{"the list", "GetMatchingArt", 0, 0},
                               {"a type", "GetArtType", 2, 0},
                               {"the bounds", "GetArtTransformBounds", 1, 0}};
  auto paths = this->selectedShapes();
  for (const FailureCase& c : scans) {
    this->settle();
    const size_t steps = this->undoSteps();
    this->host.failures().add(c.call, kOutOfMemoryErr, c.skip);
    EXPECT_EQ(this->host.mouseDown(kDragDown), kOutOfMemoryErr) << c.name;
    EXPECT_EQ(this->host.mouseDrag({200, 600}), kNoErr) << c.name;
    EXPECT_EQ(this->host.mouseUp({200, 600}), kNoErr) << c.name;
    this->expectUntouched(paths, c.name);
    EXPECT_EQ(this->undoSteps(), steps) << c.name;
    EXPECT_EQ(this->liveBlocksNamed("matching art"), 0u) << c.name;
    EXPECT_EQ(this->liveBlocksNamed("g buffer for segments"), 0u) << c.name;
  }
}

TYPED_TEST(PreviewDragTest, ASelectionWithoutPathsIsDraggedWithoutChange) {
  auto paths = this->selectedShapes();
  for (const DocPath& p : paths) ASSERT_EQ(sAIArt->SetArtUserAttr(p.art, kArtSelected, 0), kNoErr);
  // The text frame is made through the host's document, which works with ids; handle() turns the
  // id into the art handle that select() takes.
  kxhost::doc::ArtId text = kxhost::doc::kNoArt;
  ASSERT_EQ(this->host.document()->newArt(kTextFrameArt, kPlaceAboveAll, kxhost::doc::kNoArt, &text), kNoErr);
  this->select(this->host.document()->handle(text));
  this->settle();
  const size_t steps = this->undoSteps();
  // Something is selected, so mouse-down succeeds, unlike with an empty selection; there is just
  // no path to transform, and so no buffer and no undo step.
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({200, 600}), kNoErr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
  ASSERT_EQ(this->host.mouseUp({200, 600}), kNoErr);
  this->expectUntouched(paths, "no path selected");
  EXPECT_EQ(this->undoSteps(), steps);
}

TYPED_TEST(PreviewDragTest, AKindOutsideTheToolsTableChangesNothing) {
  auto paths = this->selectedShapes();
  this->record().transform = TypeParam::kOutOfRange;
  this->settle();
  const size_t steps = this->undoSteps();
  // A marker value the drag must leave alone. The drag is made with Option, so a cursor switched
  // without checking the kind would show too.
  g->cursorID = 7;
  ASSERT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({200, 600}, kToolModifierOption), kNoErr);
  EXPECT_EQ(g->cursorID, 7) << "no cursor for an unknown kind";
  ASSERT_EQ(this->host.mouseUp({200, 600}), kNoErr);
  this->expectUntouched(paths, "unknown kind");
  EXPECT_EQ(this->undoSteps(), steps);
}

TYPED_TEST(PreviewDragTest, ManyLargePathsOnTheWorkersGiveWhatOneThreadGives) {
  auto paths = this->selectedPaths(manyRings());
  ASSERT_EQ(this->host.mouseDown({180, 500}), kNoErr);
  for (const AIRealPoint& p : {AIRealPoint{185, 560}, AIRealPoint{170, 450}}) {
    ASSERT_EQ(this->host.mouseDrag(p), kNoErr);
    this->expectSingleTransforms(paths, false, "drag to " + std::to_string(p.v));
  }
  // Changes the driver after two vertical steps, so the horizontal result on many paths also
  // starts from the source shapes.
  ASSERT_EQ(this->host.mouseDrag({190, 530}, kToolModifierOption), kNoErr);
  this->expectSingleTransforms(paths, true, "horizontal");
  ASSERT_EQ(this->host.mouseUp({190, 530}, kToolModifierDiscard), kNoErr);
  this->expectUntouched(paths, "discarded");
}

TYPED_TEST(PreviewDragTest, AFailureAmongManyPathsIsUndoneByTheNextStep) {
  auto paths = this->selectedPaths(manyRings());
  ASSERT_EQ(this->host.mouseDown({180, 500}), kNoErr);
  for (const char* call : {"SetPathSegments", "GetPathSegments"}) {
    // Fifty calls succeed and the next one fails, so the step breaks off with part of the paths
    // already handled.
    this->host.failures().add(call, kx_fourcc("Fal!"), 50);
    EXPECT_EQ(this->host.mouseDrag({185, 560}), kx_fourcc("Fal!")) << call;
    // Both failures fall in one drag with no new mouse-down, so the second one also hits paths
    // that carry a good preview.
    ASSERT_EQ(this->host.mouseDrag({170, 450}), kNoErr) << call;
    this->expectSingleTransforms(paths, false, std::string("after the failing ") + call);
  }
  ASSERT_EQ(this->host.mouseUp({170, 450}, kToolModifierDiscard), kNoErr);
  this->expectUntouched(paths, "discarded");
}

// Short paths are packed several a worker, more than a round holds: each comes
// out as one thread makes it, and a failure past the first round is undone too.
TYPED_TEST(PreviewDragTest, ManyShortPathsPackedOnTheWorkersGiveWhatOneThreadGives) {
  auto paths = this->selectedPaths(manyRings(700, 20));
  ASSERT_EQ(this->host.mouseDown({180, 500}), kNoErr);
  ASSERT_EQ(this->host.mouseDrag({185, 560}), kNoErr);
  this->expectSingleTransforms(paths, false, "first step");
  for (const char* call : {"SetPathSegments", "GetPathSegments"}) {
    // Letting 600 calls pass puts the failure late in the run, when results of earlier rounds are
    // already written.
    this->host.failures().add(call, kx_fourcc("Fal!"), 600);
    EXPECT_EQ(this->host.mouseDrag({170, 450}), kx_fourcc("Fal!")) << call;
    // The recovering step also changes to the horizontal driver, so anything left of the vertical
    // steps would show.
    ASSERT_EQ(this->host.mouseDrag({190, 530}, kToolModifierOption), kNoErr) << call;
    this->expectSingleTransforms(paths, true, std::string("after the failing ") + call);
  }
  ASSERT_EQ(this->host.mouseUp({190, 530}, kToolModifierDiscard), kNoErr);
  this->expectUntouched(paths, "discarded");
}

TYPED_TEST(PreviewDragTest, WithoutItsRecordTheToolDoesNothing) {
  auto paths = this->selectedShapes();
  auto* record = TypeParam::published();
  // published() gives a reference to the tool's record pointer, so this takes the record away from
  // the tool. The checks up to the line that puts it back are EXPECT, not ASSERT: an early return
  // would leave the pointer null for the tests that follow.
  TypeParam::published() = nullptr;
  EXPECT_EQ(this->host.mouseDown(kDragDown), kNoErr);
  EXPECT_EQ(this->host.mouseDrag({200, 600}), kNoErr);
  EXPECT_EQ(this->host.mouseUp({200, 600}), kNoErr);
  TypeParam::published() = record;
  this->expectUntouched(paths, "no record");
  EXPECT_EQ(g->matchingArts, nullptr);
}

}  // namespace
