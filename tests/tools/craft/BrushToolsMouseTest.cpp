// The Craft, Roughening and Broom drags through the host: the brush oval,
// Option's resize, Shift+Option's added anchor, Shift's axis lock, the
// accumulated scale and twirl, and what mouse-up keeps, discards or leaves.
#include <algorithm>
#include <utility>

#include "support/ExpectNoError.h"
#include "AITool.h"
#include "AreaPaths.h"
#include "ToolMouseTest.h"
#include "tools/broom/BroomToolParams.h"
#include "tools/craft/CraftDrivers.h"
#include "tools/craft/CraftProcedures.h"
#include "tools/craft/CraftToolParams.h"
#include "tools/rough/RoughDrivers.h"
#include "tools/rough/RoughToolParams.h"

namespace {

// Plays Craft, Roughening and Broom drags through the host and checks the paths, the undo steps
// and the shared drag state. A small struct for each tool gives the common fixture its name, its
// published record and its starting values; Craft and Roughening also supply the driver that
// computes the expected path outside the mouse handling. The art count shows whether a brush oval
// or a copy was left in the drawing, and the undo count whether a drag was kept. Most tests settle
// the document before they count, so that their setup is not mistaken for the drag's work.
constexpr int32_t kOption = kToolModifierOption;
constexpr int32_t kShift = kToolModifierShift;

// Starts each test with a plain move, a radius of 80, no resistance and no trace. The driver is
// handed nothing but the segments, so it takes the drag from the shared state: a test that wants
// another amount writes it to g before asking for the expected path.
struct CraftTool {
  using Record = CraftToolParams;
  static constexpr const char* kName = "KALDORIX5: Craft Tool";
  static Record*& published() { return gCfTpp; }
  static void setUp(Record& r) {
    r.transform = kCraftMove;
    r.resist = 0;
    r.radius = 80;
    r.trace_f = 0;
  }
  static int32_t drive(std::span<AIPathSegment> s, bool closed, const Record&, bool) { return craftPath(s, closed); }
};

// The driver seeds the generator anew on each call, so it repeats a drag of one path. For several
// paths drawn from one run of random numbers it would restart the run at each path, and the
// expected result has to be built another way.
struct RoughTool {
  using Record = RoughToolParams;
  static constexpr const char* kName = "KALDORIX5: Roughening Tool";
  static Record*& published() { return gRhTpp; }
  static void setUp(Record& r) {
    r.roughStyle = kRoughCurve;
    r.radius = 80;
    r.trace_f = 0;
  }
  static int32_t drive(std::span<AIPathSegment> s, bool closed, const Record&, bool) {
    sAIRandom->SetRndSeed(static_cast<int32_t>(g->roughSeed));
    return roughPath(s, closed);
  }
};

// There is no driver here, so the Broom tests cannot ask for a single transform. They compare
// displacements, an earlier preview or the saved source instead.
struct BroomTool {
  using Record = BroomToolParams;
  static constexpr const char* kName = "KALDORIX5: Broom Tool";
  static Record*& published() { return gBmTpp; }
  static void setUp(Record& r) {
    r.transform = kCraftMove;
    r.resist = 0;
    r.radius = 400;
    r.group_f = 0;
    r.trace_f = 0;
  }
};

template <class Tool>
class BrushMouse : public ToolMouseTest<Tool> {
 protected:
  size_t artCount() { return this->host.document()->artCount(); }
};

using CraftMouse = BrushMouse<CraftTool>;
using RoughMouse = BrushMouse<RoughTool>;

class BroomMouse : public BrushMouse<BroomTool> {
 protected:
  // Three small shapes in a group, selected, under a brush of radius 300.
  std::vector<DocPath> selectedGroupOfThree() {
    AIArtHandle group = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
    const std::vector<TestPath> shapes = unitPaths();
    std::vector<DocPath> grouped = {newPath(scaled(shapes[1], 40, 100, 400), group),
                                    newPath(scaled(shapes[3], 40, 200, 400), group),
                                    newPath(scaled(shapes[4], 40, 300, 400), group)};
    // Selects the group and not its members one by one; the tests treat it as a fully selected
    // group, which group_f lets the tool move as one.
    select(group);
    record().radius = 300;
    return grouped;
  }
};

TEST_F(CraftMouse, EveryMoveStepTransformsTheUntouchedPathsAndMouseUpLeavesNoOval) {
  auto paths = selectedShapes();
  settle();
  const size_t steps = undoSteps(), art = artCount();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  // The one additional art is the brush oval, there from mouse-down on. The same count after each
  // step below shows that the old oval is replaced and not added to.
  EXPECT_EQ(artCount(), art + 1);
  for (const AIRealPoint& p : {AIRealPoint{220, 520}, AIRealPoint{240, 470}, AIRealPoint{190, 530}}) {
    ASSERT_EQ(host.mouseDrag(p), kNoErr);
    EXPECT_EQ(artCount(), art + 1);
    // Each step is compared with a transform of the saved source, so an effect that piled up from
    // step to step would fail at the second point.
    expectSingleTransforms(paths, false, "drag to " + std::to_string(p.h));
    EXPECT_EQ(g->cursorID, 16055);
  }
  ASSERT_EQ(host.mouseUp({190, 530}), kNoErr);
  EXPECT_EQ(artCount(), art);
  // Three drag steps and the release make a single undo step.
  EXPECT_EQ(undoSteps(), steps + 1);
  EXPECT_EQ(g->cursorID, 16054);
}

// The brush oval is feedback only while the drag lasts: one that cannot be
// removed (the mouse-down's at the first step, the last at mouse-up) stays in
// the drawing, so the message answers the error.
TEST_F(CraftMouse, AnOvalThatCannotBeRemovedIsAnswered) {
  selectedShapes();
  for (const bool atMouseUp : {false, true}) {
    settle();
    ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
    // Armed after mouse-down, so that it meets the removal of mouse-down's oval at the first step.
    if (!atMouseUp) host.failures().add("DisposeArt", kOutOfMemoryErr);
    EXPECT_EQ(host.mouseDrag({220, 520}), atMouseUp ? kNoErr : kOutOfMemoryErr);
    // Armed after the step, because that step removes an oval too and would spend the failure
    // before mouse-up.
    if (atMouseUp) host.failures().add("DisposeArt", kOutOfMemoryErr);
    EXPECT_EQ(host.mouseUp({220, 520}), atMouseUp ? kOutOfMemoryErr : kNoErr);
    // A drag whose step failed is taken back whole at mouse-up.
    if (atMouseUp) {
      // Here the step itself succeeded and its result was kept in spite of the error, so it is
      // undone to clear the drawing.
      ASSERT_TRUE(host.document()->undo().undoLastStep());
    }
  }
}

TEST_F(CraftMouse, ShiftOptionAddsOneAnchorWhereTheClickHitsAPath) {
  auto paths = selectedShapes();  // the line runs from (100, 540) to (300, 540)
  settle();
  const size_t steps = undoSteps(), art = artCount();
  // The click is one point off the line at v 540, yet the new anchor lands on the line itself.
  ASSERT_EQ(host.mouseDown({150, 541}, kOption | kShift), kNoErr);
  ASSERT_EQ(host.mouseDrag({180, 560}, kOption | kShift), kNoErr);
  ASSERT_EQ(host.mouseUp({180, 560}, kOption | kShift), kNoErr);
  const auto line = segmentsOf(paths[0].art);
  // Two ends and the added anchor. It stays at h 150 although the drag went on to {180, 560}: with
  // Shift+Option the drag moves nothing.
  ASSERT_EQ(line.size(), 3u);
  EXPECT_NEAR(line[1].p.h, 150, 0.01);
  EXPECT_NEAR(line[1].p.v, 540, 0.01);
  for (size_t k = 1; k < paths.size(); ++k) EXPECT_TRUE(same(segmentsOf(paths[k].art), paths[k].source)) << k;
  EXPECT_EQ(artCount(), art);
  EXPECT_EQ(undoSteps(), steps + 1);
  // Away from every path the click adds nothing.
  ASSERT_EQ(host.mouseDown({700, 50}, kOption | kShift), kNoErr);
  ASSERT_EQ(host.mouseUp({700, 50}, kOption | kShift), kNoErr);
  EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(CraftMouse, OptionAtMouseDownResizesTheBrushAroundTheDownPoint) {
  auto paths = selectedShapes();
  settle();
  const size_t steps = undoSteps(), art = artCount();
  ASSERT_EQ(host.mouseDown({200, 500}, kOption), kNoErr);
  // The radius is the distance from the down point: 30 across and 40 up give 50.
  ASSERT_EQ(host.mouseDrag({230, 540}, kOption), kNoErr);
  EXPECT_EQ(record().radius, 50);
  EXPECT_EQ(artCount(), art + 1);
  // Back on the down point the distance is 0, which would leave no brush at all, so the radius
  // stops at 1.
  ASSERT_EQ(host.mouseDrag({200, 500}, kOption), kNoErr);
  EXPECT_EQ(record().radius, 1) << "held to the smallest radius";
  ASSERT_EQ(host.mouseDrag({200, 540}, kOption), kNoErr);
  EXPECT_EQ(artCount(), art + 1);
  ASSERT_EQ(host.mouseUp({200, 540}, kOption), kNoErr);
  expectUntouched(paths, "resized");
  EXPECT_EQ(record().radius, 40);
  EXPECT_EQ(artCount(), art);
  // The new radius lives in the tool's record and no path changed, so nothing is left to undo.
  EXPECT_EQ(undoSteps(), steps);
  EXPECT_EQ(g->optionDrag_f, 0);
}

TEST_F(CraftMouse, OptionInTheMiddleOfADragTakesThePreviewAway) {
  auto paths = selectedShapes();
  settle();
  const size_t art = artCount();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({230, 530}), kNoErr);
  // Makes sure that the drag has changed the path; without that, finding it untouched after Option
  // would prove nothing.
  ASSERT_FALSE(same(segmentsOf(paths[3].art), paths[3].source));
  // Option turns the running drag into a resize: the radius becomes 60, the distance from the
  // original down point and not from the last step.
  ASSERT_EQ(host.mouseDrag({200, 560}, kOption), kNoErr);
  expectUntouched(paths, "resizing");
  EXPECT_EQ(record().radius, 60);
  EXPECT_EQ(artCount(), art + 1);
  ASSERT_EQ(host.mouseUp({200, 560}, kOption), kNoErr);
  expectUntouched(paths, "released while resizing");
  EXPECT_EQ(artCount(), art);
}

TEST_F(CraftMouse, ShiftLocksTheMoveToTheAxisOfTheFirstStep) {
  selectedShapes();
  settle();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  // 10 across against 3 up picks the horizontal axis, so v is set back to the down point's 500.
  ASSERT_EQ(host.mouseDrag({210, 503}, kShift), kNoErr);
  EXPECT_EQ(g->currentPoint.v, 500);
  EXPECT_EQ(g->currentPoint.h, 210);
  // Measured from the start this is 15 across and 40 up. An axis chosen anew at each step would
  // now be vertical, so the unchanged v shows that the first choice holds.
  ASSERT_EQ(host.mouseDrag({215, 540}, kShift), kNoErr);
  EXPECT_EQ(g->currentPoint.v, 500) << "still horizontal";
  ASSERT_EQ(host.mouseDrag({215, 540}), kNoErr);
  EXPECT_EQ(g->currentPoint.v, 540) << "free without Shift";
  ASSERT_EQ(host.mouseUp({215, 540}), kNoErr);
}

TEST_F(CraftMouse, ScaleAndTwirlAccumulateOverTheDrag) {
  selectedShapes();
  record().transform = kCraftScale;
  settle();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({200, 550}), kNoErr);
  ASSERT_EQ(host.mouseDrag({200, 600}), kNoErr);
  // The two steps rise 50 each and together give 5, a twentieth of the 100 points covered.
  EXPECT_DOUBLE_EQ(g->scaleAmount, 5);
  ASSERT_EQ(host.mouseUp({200, 600}), kNoErr);

  record().transform = kCraftTwirl;
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({250, 500}), kNoErr);
  EXPECT_EQ(g->twirlAngle, 0) << "from the centre nothing turns";
  // From {250, 500} to {200, 550} the cursor goes a quarter turn round the down point, hence half
  // of pi.
  ASSERT_EQ(host.mouseDrag({200, 550}), kNoErr);
  EXPECT_NEAR(g->twirlAngle, 3.14159265358979 / 2, 1e-6);
  ASSERT_EQ(host.mouseDrag({200, 500}), kNoErr);
  // The cursor left the centre again, so this step has no earlier direction to turn from. Had the
  // angle been taken from the last point off the centre, another quarter turn would have been
  // added.
  ASSERT_EQ(host.mouseDrag({150, 500}), kNoErr);
  EXPECT_NEAR(g->twirlAngle, 3.14159265358979 / 2, 1e-6) << "the cursor on the centre turns nothing";
  ASSERT_EQ(host.mouseUp({150, 500}), kNoErr);
}

// Mends: the discard bit is tested before the release beside the down point,
// and every mouse-down starts its own operation.
TEST_F(CraftMouse, ADiscardedDragBackToItsStartIsDiscarded) {
  auto paths = selectedShapes();
  // The incremental move builds each step on the one before, so coming back beside the down point
  // does not bring the path back. That is why the path can still differ from its source before the
  // release.
  record().transform = kCraftStepMove;
  settle();
  const size_t steps = undoSteps();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({230, 520}), kNoErr);
  ASSERT_EQ(host.mouseDrag({200.5f, 500.5f}), kNoErr);
  ASSERT_FALSE(same(segmentsOf(paths[3].art), paths[3].source));
  // Half a point from the start and with the discard bit, so both rules for the release apply at
  // once and the discard has to win.
  ASSERT_EQ(host.mouseUp({200.5f, 500.5f}, kToolModifierDiscard), kNoErr);
  expectUntouched(paths, "discarded");
  EXPECT_EQ(undoSteps(), steps);
}

TEST_F(CraftMouse, AnAddedAnchorSurvivesTheMouseUpAfterAResizedDrag) {
  auto paths = selectedShapes();
  settle();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({230, 520}), kNoErr);
  // Option in mid-drag takes the preview away. What that leaves in the drag state must not carry
  // over to the next mouse-down and take its anchor away as well.
  ASSERT_EQ(host.mouseDrag({230, 560}, kOption), kNoErr);
  ASSERT_EQ(host.mouseUp({230, 560}, kOption), kNoErr);
  settle();
  const size_t steps = undoSteps();
  ASSERT_EQ(host.mouseDown({150, 540}, kOption | kShift), kNoErr);
  ASSERT_EQ(host.mouseUp({150, 540}, kOption | kShift), kNoErr);
  EXPECT_EQ(segmentsOf(paths[0].art).size(), 3u);
  EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(RoughMouse, TheDragRoughensWithTheOperationsSeedAndMouseUpKeepsIt) {
  // One path: the drag draws its random numbers path after path.
  std::vector<DocPath> paths = {newPath(scaled(unitPaths()[4], 200, 100, 440))};
  select(paths[0].art);
  // Set before mouse-down, so that the drag and the expected path draw the same numbers.
  g->roughSeed = 99;
  settle();
  const size_t steps = undoSteps(), art = artCount();
  ASSERT_EQ(host.mouseDown({200, 540}), kNoErr);
  for (const AIRealPoint& p : {AIRealPoint{230, 560}, AIRealPoint{260, 600}}) {
    ASSERT_EQ(host.mouseDrag(p), kNoErr);
    expectSingleTransforms(paths, false, "drag to " + std::to_string(p.h));
    EXPECT_EQ(g->cursorID, 16056);
  }
  // The amounts come from the whole way, 60 across and 60 up from the down point, and not from the
  // last step, which was 30 and 40.
  EXPECT_DOUBLE_EQ(g->roughAmount[0], 6);
  EXPECT_DOUBLE_EQ(g->roughAmount[1], 30);
  EXPECT_EQ(g->roughSeed, 99) << "kept without Shift";
  ASSERT_EQ(host.mouseUp({260, 600}), kNoErr);
  EXPECT_EQ(artCount(), art);
  EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(RoughMouse, ShiftDrawsANewSeed) {
  selectedShapes();
  g->roughSeed = 99;
  settle();
  ASSERT_EQ(host.mouseDown({200, 540}), kNoErr);
  // Shift is held for the step alone; the new seed is drawn while dragging, and the release needs
  // no modifier.
  ASSERT_EQ(host.mouseDrag({230, 560}, kShift), kNoErr);
  EXPECT_NE(g->roughSeed, 99);
  ASSERT_EQ(host.mouseUp({230, 560}), kNoErr);
}

TEST_F(BroomMouse, MovesEachPathRigidlyAndAFullySelectedGroupAsOne) {
  const std::vector<DocPath> grouped = selectedGroupOfThree();
  record().transform = kCraftMove;
  for (const uint8_t asGroup : {0, 1}) {
    record().group_f = asGroup;
    settle();
    ASSERT_EQ(host.mouseDown({220, 420}), kNoErr);
    ASSERT_EQ(host.mouseDrag({240, 460}), kNoErr);
    // Starts as NaN, so that a comparison made before path 0 has set it would fail instead of
    // passing against 0.
    double first = NAN;
    for (size_t k = 0; k < grouped.size(); ++k) {
      const auto now = segmentsOf(grouped[k].art);
      ASSERT_EQ(now.size(), grouped[k].source.size());
      // The shift of the first anchor is the reference for the path; all its other anchors and
      // handles must have moved by the same amount.
      const double dh = now[0].p.h - grouped[k].source[0].p.h, dv = now[0].p.v - grouped[k].source[0].p.v;
      for (size_t s = 0; s < now.size(); ++s) {
        EXPECT_NEAR(now[s].p.h - grouped[k].source[s].p.h, dh, 1e-3) << "rigid";
        EXPECT_NEAR(now[s].out.v - grouped[k].source[s].out.v, dv, 1e-3) << "rigid";
      }
      EXPECT_GT(dv, 0);
      if (k == 0) first = dh;
      if (asGroup) {
        EXPECT_NEAR(dh, first, 1e-3) << "one reference for the group, each path moved once";
      } else if (k == 1) {
        // Two paths at different distances from the brush get different shifts when each uses its
        // own reference; more than 0.1 keeps rounding from passing as a difference.
        EXPECT_GT(std::abs(dh - first), 0.1) << "each path by its own reference";
      }
    }
    // Discarded, so that the second round, with the group moved as one, starts from the same
    // source.
    ASSERT_EQ(host.mouseUp({240, 460}, kToolModifierDiscard), kNoErr);
    for (const DocPath& p : grouped) EXPECT_TRUE(same(segmentsOf(p.art), p.source));
  }
}

// The failure is armed between mouse-down and the drag, so skip does not count calls made at
// mouse-down.
struct FailingCall {
  const char* call;
  int skip;  // calls of it in the step that still succeed
};

// A step over a fully selected group that meets a host error answers it and
// leaves every path as before the step, whether the walk reads the group's
// children, their places or their bounds; mouse-up keeps nothing of it. A
// failed read is never taken for "no more children" or "not in the group".
TEST_F(BroomMouse, AFailingCallInAGroupsStepIsAnsweredAndChangesNoPath) {
  // SetPathSegments with a skip of 1 is the case with something to put back: the first path has
  // been written when the second write fails, and both must end as they were.
  const FailingCall calls[] = {{"GetArtSibling", 0},  {"GetArtSibling", 1},    {"GetArtParent", 0},
                               {"GetArtParent", 2},   {"GetArtFirstChild", 0}, {"GetArtBounds", 0},
                               {"GetArtUserAttr", 0}, {"SetPathSegments", 1}};
  const std::vector<DocPath> grouped = selectedGroupOfThree();
  record().group_f = 1;
  for (const FailingCall& c : calls) {
    const std::string name = c.call + std::string(" after ") + std::to_string(c.skip);
    settle();
    ASSERT_EQ(host.mouseDown({220, 420}), kNoErr) << name;
    host.failures().add(c.call, kOutOfMemoryErr, c.skip);
    EXPECT_EQ(host.mouseDrag({240, 460}), kOutOfMemoryErr) << name;
    expectUntouched(grouped, name + ", the failed step");
    // Cleared before mouse-up, so that the release runs without errors and what it keeps or drops
    // depends on the failed step alone.
    host.failures().clear();
    // The error was already answered by the drag, so the release itself succeeds, but it must not
    // bring back anything of the failed step.
    ASSERT_EQ(host.mouseUp({240, 460}), kNoErr) << name;
    expectUntouched(grouped, name + ", kept");
  }
}

TEST_F(BroomMouse, ScaleAddsAQuarterOfTheRiseAndAPathOutsideStays) {
  auto paths = selectedShapes();
  record().transform = kCraftScale;
  record().radius = 10;
  settle();
  ASSERT_EQ(host.mouseDown({700, 100}), kNoErr);
  ASSERT_EQ(host.mouseDrag({700, 200}), kNoErr);
  // A rise of 100 gives 2.5 here, half of what the Craft tool makes of the same rise. The amount
  // grows although no path lies under the brush.
  EXPECT_DOUBLE_EQ(g->scaleAmount, 2.5);
  expectUntouched(paths, "every reference lies outside the brush");
  ASSERT_EQ(host.mouseUp({700, 200}), kNoErr);
}

// Trace copies of the brushes.
std::vector<AIArtHandle> copiesAbove(AIArtHandle art) {
  std::vector<AIArtHandle> out;
  // The handle is replaced by the next sibling up until the host gives null, so the source is left
  // out and the lowest copy comes first.
  for (expectNoError(sAIArt->GetArtPriorSibling(art, &art)); art; expectNoError(sAIArt->GetArtPriorSibling(art, &art))) out.push_back(art);
  return out;
}

// end is both the last drag point and the release; the step before it is the same for the three
// transforms.
struct CraftTraceCase {
  int16_t transform;
  AIRealPoint end;
};

// Each copy is what the Craft driver makes of the untouched path for the
// move, scale or twirl grown by the profile.
TEST_F(CraftMouse, AnInterpolatedTraceGrowsTheMoveScaleOrTwirl) {
  const CraftTraceCase cases[] = {{kCraftMove, {240, 540}}, {kCraftScale, {200, 540}}, {kCraftTwirl, {240, 540}}};
  std::vector<DocPath> paths = selectedPaths({scaled(unitPaths()[3], 120, 150, 450)});
  const AIRealPoint down = {200, 500};
  for (const CraftTraceCase& c : cases) {
    record().transform = c.transform;
    record().trace_f = 1;
    record().traceKind = 1;
    record().traceStep = 4;
    settle();
    host.user().queueAnswer(true);
    ASSERT_EQ(host.mouseDown(down), kNoErr);
    // The twirl needs this step: leaving the centre turns nothing, and only the way from {220,
    // 540} to the end gives an angle that the trace can divide.
    ASSERT_EQ(host.mouseDrag({220, 540}), kNoErr);
    ASSERT_EQ(host.mouseDrag(c.end), kNoErr);
    // Read before mouse-up, as the full amounts the copies divide; the loop below overwrites both
    // in the shared state.
    const double scale = g->scaleAmount, angle = g->twirlAngle;
    ASSERT_EQ(host.mouseUp(c.end), kNoErr);
    expectUntouched(paths, "the unchanged state");
    const std::vector<AIArtHandle> copies = copiesAbove(paths[0].art);
    ASSERT_EQ(copies.size(), 4u) << c.transform;
    for (size_t k = 0; k < copies.size(); ++k) {
      // The fractions are 1/4, 1/2, 3/4 and 1. For the move to {240, 540}, copy 0 therefore has
      // its cursor at {210, 510} and the last copy at the end itself.
      const double f = double(k + 1) / 4;
      g->scaleAmount = scale * f;
      g->twirlAngle = angle * f;
      g->currentPoint = {static_cast<AIReal>(down.h + (c.end.h - down.h) * f),
                         static_cast<AIReal>(down.v + (c.end.v - down.v) * f)};
      EXPECT_TRUE(same(segmentsOf(copies[k]), singleTransform(paths[0], false))) << c.transform << ", copy " << k;
    }
    ASSERT_TRUE(host.document()->undo().undoLastStep());
  }
}

// The incremental move chains its copies, each made from the one before; the
// steps closer than the leave distance leave none, and the last is the drag.
TEST_F(CraftMouse, AFreeTraceOfTheIncrementalMoveChainsItsCopies) {
  std::vector<DocPath> paths = selectedPaths({scaled(unitPaths()[3], 120, 150, 450)});
  record().transform = kCraftStepMove;
  record().trace_f = 1;
  record().traceKind = 0;
  record().traceLeave = 10;
  settle();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  // With a leave distance of 10, {204, 503} is too near the start and {218, 510} too near the
  // sample at 215. {215, 506} and {230, 512} are samples, each 15 across from the one before.
  const AIRealPoint drags[] = {{204, 503}, {215, 506}, {218, 510}, {230, 512}};
  for (const AIRealPoint& p : drags) ASSERT_EQ(host.mouseDrag(p), kNoErr);
  // Read before mouse-up, because the trace puts the selected path back to its unchanged state.
  const std::vector<AIPathSegment> preview = segmentsOf(paths[0].art);
  host.user().queueAnswer(true);
  ASSERT_EQ(host.mouseUp({230, 512}), kNoErr);
  expectUntouched(paths, "the unchanged state");
  const std::vector<AIArtHandle> copies = copiesAbove(paths[0].art);
  ASSERT_EQ(copies.size(), 3u) << "the samples at 215 and 230, and the release";
  // copies[1] belongs to the sample at 230. It equals the preview only if the small steps that
  // left no copy of their own are still part of the chain.
  EXPECT_TRUE(same(segmentsOf(copies[1]), preview)) << "the chain of every step";
}

// The modifiers are given at the release alone; the drag itself runs without any.
struct NoTraceCase {
  const char* what;
  AIRealPoint end;
  int32_t modifiers;
};

// The incremental move's brush follows the cursor: a long straight piece under
// it is cut at the square round the brush, wherever the drag started, and moves.
TEST_F(CraftMouse, TheIncrementalMoveCutsWhereTheBrushIsNow) {
  std::vector<DocPath> paths = selectedPaths({{"line", {corner(-200, 100), corner(400, 100)}, false}});
  record().transform = kCraftStepMove;
  // The press is 200 points above the line, beyond the brush radius of 80, so a cut placed round
  // the down point would miss the line.
  ASSERT_EQ(host.mouseDown({100, 300}), kNoErr);
  // Now the cursor is 30 points from the line and the brush reaches it, while the step itself is
  // 170 down.
  ASSERT_EQ(host.mouseDrag({100, 130}), kNoErr);
  ASSERT_EQ(host.mouseUp({100, 130}), kNoErr);
  const std::vector<AIPathSegment> moved = segmentsOf(paths[0].art);
  ASSERT_GT(moved.size(), 2u) << "cut at the brush's square";
  // Starts at the line's own height, so the result drops below 50 only if an anchor or a handle
  // has moved down by more than half that height. Handles count because a bulge may show in them
  // alone.
  double lowest = 100;
  for (const AIPathSegment& s : moved) lowest = std::min({lowest, double(s.p.v), double(s.in.v), double(s.out.v)});
  EXPECT_LT(lowest, 50) << "the part under the brush follows the step down";
  EXPECT_EQ(moved.front().p.h, -200) << "the ends lie outside the brush";
  EXPECT_EQ(moved.front().p.v, 100);
  EXPECT_EQ(moved.back().p.h, 400);
  EXPECT_EQ(moved.back().p.v, 100);
}

TEST_F(CraftMouse, NoTraceQuestionBesideTheDownPointOrWithShiftOption) {
  selectedShapes();
  record().trace_f = 1;
  record().traceKind = 1;
  const NoTraceCase cases[] = {
      {"back beside the down point", {200.5f, 500.5f}, 0},
      {"Shift+Option at release", {240, 540}, kOption | kShift},
  };
  for (const NoTraceCase& c : cases) {
    settle();
    ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
    ASSERT_EQ(host.mouseDrag({240, 540}), kNoErr);
    ASSERT_EQ(host.mouseDrag(c.end), kNoErr);
    ASSERT_EQ(host.mouseUp(c.end, c.modifiers), kNoErr);
    // Each case has an ordinary drag to {240, 540} before it, so the silence comes from the place
    // of the release or its modifiers and not from a drag too short to trace.
    EXPECT_TRUE(host.user().shown().empty()) << c.what;
  }
}

// Without fresh seeds every copy draws the drag's random numbers at a growing
// amplitude; with them only the last does.
TEST_F(RoughMouse, TraceCopiesRepeatTheDragsPatternUnlessToldToChangeIt) {
  std::vector<DocPath> paths = {newPath(scaled(unitPaths()[4], 200, 100, 440))};
  select(paths[0].art);
  record().trace_f = 1;
  // For Roughening, kind 0 with three steps divides a single drag into three copies, unlike
  // Craft's kind 0, which copies the samples of the drag.
  record().traceKind = 0;
  record().traceStep = 3;
  g->roughSeed = 99;
  for (const uint8_t fresh : {0, 1}) {
    record().traceChangeRndSeed_f = fresh;
    settle();
    host.user().queueAnswer(true);
    ASSERT_EQ(host.mouseDown({200, 540}), kNoErr);
    ASSERT_EQ(host.mouseDrag({260, 600}), kNoErr);
    const double size = g->roughAmount[1];
    ASSERT_EQ(host.mouseUp({260, 600}), kNoErr);
    const std::vector<AIArtHandle> copies = copiesAbove(paths[0].art);
    ASSERT_EQ(copies.size(), 3u);
    size_t repeated = 0;
    for (size_t k = 0; k < copies.size(); ++k) {
      // Only the second amount is scaled, to a third, two thirds and the whole; the first stays as
      // the drag left it. The loop thus ends at full size, which the check of the last copy needs.
      g->roughAmount[1] = size * (double(k + 1) / 3);
      repeated += same(segmentsOf(copies[k]), singleTransform(paths[0], false));
    }
    EXPECT_TRUE(same(segmentsOf(copies.back()), singleTransform(paths[0], false))) << "the last is the drag's";
    // Fresh seeds give the earlier copies other patterns, so just the last one matches the drag's.
    // Without them all three match, each at its own amplitude.
    EXPECT_EQ(repeated, fresh ? 1u : 3u);
    EXPECT_EQ(g->roughAmount[1], size) << "restored";
    ASSERT_TRUE(host.document()->undo().undoLastStep());
  }
}

// The Broom's copies move whole paths; the last one is the drag's preview.
TEST_F(BroomMouse, TheLastTraceCopyIsTheDragsPreview) {
  std::vector<DocPath> paths = selectedPaths({scaled(unitPaths()[3], 60, 150, 450)});
  record().transform = kCraftMove;
  settle();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({240, 530}), kNoErr);
  const std::vector<AIPathSegment> preview = segmentsOf(paths[0].art);
  ASSERT_FALSE(same(preview, paths[0].source));
  // The first drag serves only to record the preview and is discarded, so that the traced drag
  // starts from the same source.
  ASSERT_EQ(host.mouseUp({240, 530}, kToolModifierDiscard), kNoErr);
  record().trace_f = 1;
  record().traceKind = 4;
  record().traceStep = 2;
  settle();
  host.user().queueAnswer(true);
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({240, 530}), kNoErr);
  ASSERT_EQ(host.mouseUp({240, 530}), kNoErr);
  const std::vector<AIArtHandle> copies = copiesAbove(paths[0].art);
  // Two steps of kind 4 give half the move, the whole, half again and the unchanged path. Index 1
  // is therefore the full drag and index 3 the source.
  ASSERT_EQ(copies.size(), 4u) << "two copies, the return and the unchanged state on top";
  EXPECT_TRUE(same(segmentsOf(copies[1]), preview));
  EXPECT_TRUE(same(segmentsOf(copies[3]), paths[0].source));
}

// Rings large enough that two of them fill a round on the workers; a brush
// over some of them, then one over all.
TEST_F(CraftMouse, ManyLargePathsOnTheWorkersGiveWhatOneThreadGives) {
  auto paths = selectedPaths(manyRings(30, 2100));
  for (const double radius : {30.0, 300.0}) {
    record().radius = static_cast<AIReal>(radius);
    ASSERT_EQ(host.mouseDown({170, 420}), kNoErr);
    ASSERT_EQ(host.mouseDrag({180, 428}), kNoErr);
    // Compares the result of the workers with a transform of each path on its own, for a brush
    // that covers some of the rings and for one that covers all.
    expectSingleTransforms(paths, false, "radius " + std::to_string(radius));
    ASSERT_EQ(host.mouseUp({180, 428}, kToolModifierDiscard), kNoErr);
    expectUntouched(paths, "discarded");
  }
}

// One path long enough to be refit in shares of its pieces on the workers,
// open and closed.
TEST_F(CraftMouse, OneLongPathIsRefitInRangesAsOneThreadRefitsIt) {
  for (const TestPath& ring : manyRings(2, 12000)) {
    auto paths = selectedPaths({ring});
    ASSERT_EQ(host.mouseDown({105, 400}), kNoErr);
    // The second point lies on the other side of the press, so anything left over from the first
    // refit would spoil the second comparison.
    for (const AIRealPoint& p : {AIRealPoint{112, 404}, AIRealPoint{98, 395}}) {
      ASSERT_EQ(host.mouseDrag(p), kNoErr);
      expectSingleTransforms(paths, false,
                             ring.name + (ring.closed ? " closed" : " open") + " to " + std::to_string(p.h));
    }
    ASSERT_EQ(host.mouseUp({98, 395}, kToolModifierDiscard), kNoErr);
    expectUntouched(paths, "discarded");
    // The ring stays in the drawing, so it is deselected; otherwise the next round would drag two
    // paths instead of one long one.
    ASSERT_EQ(sAIArt->SetArtUserAttr(paths[0].art, kArtSelected, 0), kNoErr);
  }
}

// The workers cut the paths; their anchors draw the random numbers here, path
// after path in the selection's order (the topmost first), as one thread does.
class RoughRings : public BrushMouse<RoughTool>, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(RoughRings, OnTheWorkersTheyDrawTheRandomNumbersInPathOrder) {
  auto paths = selectedPaths(manyRings(GetParam().first, GetParam().second));
  g->roughSeed = 99;
  settle();
  ASSERT_EQ(host.mouseDown({170, 420}), kNoErr);
  ASSERT_EQ(host.mouseDrag({200, 440}), kNoErr);
  // Seeded once for all paths, not once for each as the tool's driver does: every path continues
  // the run of numbers where the one before stopped, which is the order under test.
  sAIRandom->SetRndSeed(99);
  std::vector<AIPathSegment> out(kSegmentBufferCount);
  AIPathSegment* buffer = g->segmentBuffer;
  // roughPath writes its result to the shared segment buffer. The drag is still open, so the
  // expected paths go to a buffer of their own and the original pointer is put back before
  // mouse-up.
  g->segmentBuffer = out.data();
  size_t moved = 0;
  // Goes from the last path to the first because the last one is topmost. The test comes before
  // the decrement, so the unsigned index reaches 0 and stops without wrapping.
  for (size_t k = paths.size(); k-- > 0;) {
    std::vector<AIPathSegment> source = paths[k].source;
    const int32_t count = roughPath(source, paths[k].closed);
    // A count of zero or less means the driver wrote no new path, and the source is then expected
    // unchanged.
    const std::vector<AIPathSegment> expected =
        count > 0 ? std::vector<AIPathSegment>(out.begin(), out.begin() + count) : paths[k].source;
    EXPECT_TRUE(same(segmentsOf(paths[k].art), expected)) << "path " << k;
    moved += !same(expected, paths[k].source);
  }
  g->segmentBuffer = buffer;
  // At least one ring must have been roughened; if the brush had missed them all, every comparison
  // above would hold without testing anything.
  EXPECT_GT(moved, 0u);
  ASSERT_EQ(host.mouseUp({200, 440}, kToolModifierDiscard), kNoErr);
  expectUntouched(paths, "discarded");
}

// Rounds of many paths, some outside the brush; one long path, refit in
// ranges of its pieces.
INSTANTIATE_TEST_SUITE_P(RingCounts, RoughRings,
                         ::testing::Values(std::pair<int, int>{30, 2100}, std::pair<int, int>{1, 12000}));

}  // namespace
