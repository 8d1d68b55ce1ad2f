// The Lens tool's drag through the host: the lens follows the cursor with its
// oval, Option resizes it around a fixed centre, every step transforms the
// untouched paths, and no oval is left after mouse-up.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "support/ExpectNoError.h"
#include "AITool.h"
#include "AreaPaths.h"
#include "ToolMouseTest.h"
#include "livegroups/common/WorkBound.h"
#include "tools/lens/LensDrivers.h"
#include "tools/lens/LensToolParams.h"

namespace {

// Runs the Lens tool's mouse-down, drag and mouse-up through the host and checks the artwork, the
// undo history, the tool's record and the drag state in g after them. LensTool hands the shared
// mouse fixture the tool's record, its starting values and a direct call of the driver, and the
// tests hold what a drag left on the page against that one call on the source path. The lens's
// place is not in the record but in g, so a test that works out an expected copy first puts the
// copy's amount or place back into the shared state. Tests that change the selection or the record
// do so before mouse-down, with one exception that resizes the area between two drags.
struct LensTool {
  using Record = LensToolParams;
  static constexpr const char* kName = "KALDORIX5: Lens Tool";
  // Returns the global pointer by reference, so a caller can point it at another record as well as
  // read it.
  static Record*& published() { return gLnTpp; }
  // Starts from a half-turn twirl with grouping and tracing off. The fish-eye and lupe amounts are
  // not set here, so a test of those kinds gives its own.
  static void setUp(Record& r) {
    r.transform = kLensTwirl;
    r.twirlAmount = static_cast<AIReal>(std::numbers::pi);
    r.twirlCycle = 1;
    // The sides differ, so the half sizes are 60 and 50 and a mix-up of the axes would show in the
    // expected centres.
    r.areaSize = {120, 100};
    r.opticalAmount = {0.5, 0.5};
    r.group_f = 0;
    r.trace_f = 0;
  }
  // The lens's centre is no argument, so it has to stand in the drag state before the call. The
  // optical amount and group_f are not passed on either, which is why the optical test measures
  // the paths itself; the last flag is ignored.
  static int32_t drive(std::span<AIPathSegment> s, bool closed, const Record& r, bool) {
    return lensPath(s, closed, r.transform, r.fishEyeAmount, r.lupeAmount, r.twirlAmount, r.twirlCycle, r.areaSize);
  }
};

using LensToolMouse = ToolMouseTest<LensTool>;

constexpr int32_t kOption = kToolModifierOption;

TEST_F(LensToolMouse, EveryStepTwirlsTheUntouchedPathsInTheLensBesideTheCursor) {
  auto paths = selectedShapes();
  settle();
  // Both counts are taken after settle(), so a later difference comes from the drag and not from
  // making the shapes.
  const size_t steps = undoSteps(), art = host.document()->artCount();
  ASSERT_EQ(host.mouseDown({250, 560}), kNoErr);
  EXPECT_EQ(host.document()->artCount(), art + 1) << "the oval shows";
  // The centre lies half the area left of and above the cursor: 250 - 120 / 2 = 190 and 560 + 100
  // / 2 = 610, with v growing upwards.
  EXPECT_EQ(g->areaCenter.h, 190);
  EXPECT_EQ(g->areaCenter.v, 610);
  // The cursor goes out and comes back. A step that started from the previous step's result would
  // twirl twice and miss the single transform expected at these points.
  for (const AIRealPoint& p : {AIRealPoint{260, 520}, AIRealPoint{300, 480}, AIRealPoint{240, 540}}) {
    ASSERT_EQ(host.mouseDrag(p), kNoErr);
    EXPECT_EQ(g->areaCenter.h, p.h - 60);
    EXPECT_EQ(g->areaCenter.v, p.v + 50);
    // A step has to replace the last oval; adding one would raise the count with the drag.
    EXPECT_EQ(host.document()->artCount(), art + 1) << "one oval";
    expectSingleTransforms(paths, false, "drag to " + std::to_string(p.h));
    EXPECT_EQ(g->cursorID, 16057);
  }
  ASSERT_EQ(host.mouseUp({240, 540}), kNoErr);
  EXPECT_EQ(host.document()->artCount(), art) << "no oval after mouse-up";
  expectSingleTransforms(paths, false, "kept");
  // Three drag steps make one undo step, so a single undo below brings the sources back.
  EXPECT_EQ(undoSteps(), steps + 1);
  EXPECT_EQ(g->segmentBuffer, nullptr);
  EXPECT_EQ(g->matchingArts, nullptr);
  ASSERT_TRUE(host.document()->undo().undoLastStep());
  expectUntouched(paths, "after the user's undo");
}

TEST_F(LensToolMouse, OptionAtMouseDownGrowsTheAreaAroundTheDownPoint) {
  selectedShapes();
  settle();
  const size_t art = host.document()->artCount();
  // With Option the down point itself becomes the centre, without the half-area offset of a plain
  // press.
  ASSERT_EQ(host.mouseDown({200, 500}, kOption), kNoErr);
  EXPECT_EQ(host.document()->artCount(), art) << "no oval until the first drag";
  EXPECT_EQ(g->areaCenter.h, 200);
  ASSERT_EQ(host.mouseDrag({230, 490}, kOption), kNoErr);
  // The area is twice the cursor's distance from the centre: 2 * |230 - 200| = 60 wide and 2 *
  // |490 - 500| = 20 high.
  EXPECT_EQ(record().areaSize.h, 60);
  EXPECT_EQ(record().areaSize.v, 20);
  EXPECT_EQ(host.document()->artCount(), art + 1);
  EXPECT_EQ(g->cursorID, 16050);
  EXPECT_EQ(g->annotatorActive_f, 1);
  // Meeting the centre's h gives the smallest width, not none.
  ASSERT_EQ(host.mouseDrag({200, 450}, kOption), kNoErr);
  // The width would be 2 * |200 - 200| = 0 and is held at 1; the height is 2 * |450 - 500| = 100
  // as usual.
  EXPECT_EQ(record().areaSize.h, 1);
  EXPECT_EQ(record().areaSize.v, 100);
  ASSERT_EQ(host.mouseUp({200, 450}, kOption), kNoErr);
  EXPECT_EQ(host.document()->artCount(), art);
  // Option is still held at this mouse-up, so the flag is cleared by the end of the drag and not
  // by the key's release.
  EXPECT_EQ(g->optionDrag_f, 0) << "the panel was told";
}

// An Option resize leaves the cursor on any side of the centre; the lens is
// the same wherever it ends, and a line through it is split and twirled.
TEST_F(LensToolMouse, AnOptionResizeGivesTheSameLensInEveryQuadrant) {
  // All four ends lie 30 points from the centre on both axes, so the area is 60 by 60 each time
  // and the sign of the distance alone differs.
  const AIRealPoint ends[] = {{130, 70}, {70, 70}, {70, 130}, {130, 130}};
  std::vector<AIPathSegment> first;
  for (const AIRealPoint& end : ends) {
    SCOPED_TRACE(testing::Message() << "ending at (" << end.h << ", " << end.v << ")");
    // The line runs through the centre and far past the lens, which spans 70 to 130. It starts
    // with two anchors, so a larger count afterwards can come from the split alone.
    const DocPath line = newPath({"line", {corner(-200, 100), corner(400, 100)}, false});
    select(line.art);
    settle();
    ASSERT_EQ(host.mouseDown({100, 100}, kOption), kNoErr);
    ASSERT_EQ(host.mouseDrag(end, kOption), kNoErr);
    ASSERT_EQ(host.mouseUp(end, kOption), kNoErr);
    const auto twirled = segmentsOf(line.art);
    EXPECT_GT(twirled.size(), 2u) << "the line is split at the lens and twirled";
    // The first quadrant's result is the measure for the other three.
    if (first.empty())
      first = twirled;
    else
      EXPECT_TRUE(same(twirled, first));
    // The next round draws its line in the same place, so this one has to go first.
    ASSERT_EQ(sAIArt->DisposeArt(line.art), kNoErr);
    settle();
  }
}

// The size before squaring is 60 by 20, so Shift raises the height to 60. Shift joins at the drag
// and is not needed at mouse-down.
TEST_F(LensToolMouse, OptionAndShiftSquareTheAreaOnItsLargerSide) {
  selectedShapes();
  settle();
  ASSERT_EQ(host.mouseDown({200, 500}, kOption), kNoErr);
  ASSERT_EQ(host.mouseDrag({230, 490}, kOption | kToolModifierShift), kNoErr);
  EXPECT_EQ(record().areaSize.h, 60);
  EXPECT_EQ(record().areaSize.v, 60);
  // The centre follows from the cursor and the squared size: 490 + 60 / 2 = 520, no longer the
  // down point's 500. The h stays, as 230 - 60 / 2 = 200.
  EXPECT_EQ(g->areaCenter.v, 520) << "30 above the cursor";
  EXPECT_EQ(g->areaCenter.h, 200);
  ASSERT_EQ(host.mouseUp({230, 490}), kNoErr);
}

TEST_F(LensToolMouse, ANeutralLensOnlyMovesItsOval) {
  auto paths = selectedShapes();
  // A twirl by no angle moves nothing, which makes the lens neutral while its area keeps its size.
  record().twirlAmount = 0;
  settle();
  const size_t steps = undoSteps(), art = host.document()->artCount();
  ASSERT_EQ(host.mouseDown({250, 560}), kNoErr);
  for (const AIRealPoint& p : {AIRealPoint{260, 520}, AIRealPoint{300, 480}}) {
    ASSERT_EQ(host.mouseDrag(p), kNoErr);
    expectUntouched(paths, "neutral");
    EXPECT_EQ(host.document()->artCount(), art + 1);
  }
  ASSERT_EQ(host.mouseUp({300, 480}), kNoErr);
  EXPECT_EQ(host.document()->artCount(), art);
  // The oval came and went during the drag, yet neither it nor the unchanged paths may leave a
  // step in the history.
  EXPECT_EQ(undoSteps(), steps) << "nothing to undo";
}

TEST_F(LensToolMouse, TheDiscardBitRestoresThePathsAndRemovesTheOval) {
  auto paths = selectedShapes();
  settle();
  const size_t steps = undoSteps(), art = host.document()->artCount();
  ASSERT_EQ(host.mouseDown({250, 560}), kNoErr);
  ASSERT_EQ(host.mouseDrag({280, 500}), kNoErr);
  // Makes sure the drag did change a path; without this the restore check below would pass on a
  // tool that did nothing.
  ASSERT_FALSE(same(segmentsOf(paths[3].art), paths[3].source));
  ASSERT_EQ(host.mouseUp({280, 500}, kToolModifierDiscard), kNoErr);
  expectUntouched(paths, "discarded");
  EXPECT_EQ(host.document()->artCount(), art);
  EXPECT_EQ(undoSteps(), steps);
}

// One failure to provoke: the host call that fails, how many calls pass first, and whether it is
// armed before the drag or before mouse-up.
struct LensFailure {
  const char* call;
  int skip;  // calls of it that still succeed
  bool atMouseUp;
};

// A host error in a step or at mouse-up is answered with the message. A failed
// step leaves the paths as before it and mouse-up keeps nothing of it and no
// oval; an oval mouse-up cannot remove is no longer feedback and is answered.
TEST_F(LensToolMouse, AFailureIsAnsweredAndMouseUpKeepsNothingOfAFailedStep) {
  // A skip lets the step get partway. With 1, the first SetPathSegments succeeds and the second
  // fails, so something is already written when the step has to put everything back.
  const LensFailure cases[] = {{"SetPathSegments", 1, false},
                               {"GetPathSegments", 2, false},
                               {"SetArtUserAttr", 0, false},
                               {"DisposeArt", 0, true}};
  auto paths = selectedShapes();
  for (const LensFailure& c : cases) {
    const std::string name = c.call + std::string(c.atMouseUp ? " at mouse-up" : " in the step");
    // The cases share the same paths, so each must leave them as they were: by the tool's own
    // restore, or by the undo in the mouse-up case.
    settle();
    const size_t art = host.document()->artCount();
    ASSERT_EQ(host.mouseDown({250, 560}), kNoErr) << name;
    // Armed after mouse-down, so the calls made there do not use up the skip count.
    if (!c.atMouseUp) host.failures().add(c.call, kOutOfMemoryErr, c.skip);
    EXPECT_EQ(host.mouseDrag({280, 500}), c.atMouseUp ? kNoErr : kOutOfMemoryErr) << name;
    if (c.atMouseUp) {
      // Armed after the drag has succeeded, so the error belongs to mouse-up alone.
      host.failures().add(c.call, kOutOfMemoryErr, c.skip);
      EXPECT_EQ(host.mouseUp({280, 500}), kOutOfMemoryErr) << name;
      // Mouse-up reports the error but the twirl stays as an undo step, which is taken back here.
      ASSERT_TRUE(host.document()->undo().undoLastStep()) << name;
      continue;
    }
    expectUntouched(paths, name + ", the failed step");
    // The drag already answered the error, so mouse-up ends normally and must not report it again.
    EXPECT_EQ(host.mouseUp({280, 500}), kNoErr) << name;
    expectUntouched(paths, name + ", kept");
    EXPECT_EQ(host.document()->artCount(), art) << name << ": no oval left";
  }
}

TEST_F(LensToolMouse, NothingSelectedDrawsNoOvalAndChangesNothing) {
  settle();
  const size_t art = host.document()->artCount();
  // Mouse-down refuses with an error, yet the host may still send the drag and mouse-up; both have
  // to pass quietly without a started drag.
  EXPECT_EQ(host.mouseDown({250, 560}), kNoSelectionErr);
  EXPECT_EQ(host.mouseDrag({280, 500}), kNoErr);
  EXPECT_EQ(host.mouseUp({280, 500}), kNoErr);
  EXPECT_EQ(host.document()->artCount(), art);
}

// The optical kind scales objects about their centres: with group_f a
// selected group's paths share the group's centre.
TEST_F(LensToolMouse, OpticalScalesEachPathOrTheGroupAboutOneReference) {
  record().transform = kLensOptical;
  record().areaSize = {400, 400};
  for (const uint8_t asGroup : {0, 1}) {
    record().group_f = asGroup;
    AIArtHandle group = nullptr;
    ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
    // The squares meet at (200, 500) and together span 180 to 220 by 480 to 520, which puts the
    // group's centre there. Their own centres are (190, 490) and (210, 510).
    const TestPath square = {"square", {corner(0, 0), corner(20, 0), corner(20, 20), corner(0, 20)}, true};
    std::vector<DocPath> paths = {newPath(scaled(square, 1, 180, 480), group),
                                  newPath(scaled(square, 1, 200, 500), group)};
    select(group);
    settle();
    // The lens about (210, 510), the group's centre (200, 500) 14.1 points off.
    ASSERT_EQ(host.mouseDown({410, 310}), kNoErr);
    // The second drag to the same point checks that a step starts from the source: scaling a
    // scaled square would leave a width near 5 instead of near 10.
    ASSERT_EQ(host.mouseDrag({410, 310}), kNoErr);
    ASSERT_EQ(host.mouseDrag({410, 310}), kNoErr);
    ASSERT_EQ(host.mouseUp({410, 310}), kNoErr);
    for (size_t k = 0; k < paths.size(); ++k) {
      const auto now = segmentsOf(paths[k].art);
      const double width = now[1].p.h - now[0].p.h;
      // The tolerance covers the falloff. A side of 20 gives 10 at the lens's centre, 10.7 with
      // the group's centre as reference, and about 11.4 for path 0 about its own centre, 28.3
      // points off.
      EXPECT_NEAR(width, 10, 1.5) << "path " << k << " group_f " << int(asGroup);
      if (asGroup) {
        // The scale runs from the amount 0.5 at the lens's centre to 1 at its edge, 200 points
        // out. Here u = 14.14 / 200 = 0.071 and the scale is 0.535.
        const double u = std::hypot(10.0, 10.0) / 200, scale = 0.5 * (1 - u) + u;
        // The first square's left side goes from 180 to 200 - 20 * 0.535 = 189.3. The second's
        // starts on the centre's h and stays at 200; about its own centre it would move.
        EXPECT_NEAR(now[0].p.h, 200 + (paths[k].source[0].p.h - 200) * scale, 1e-3) << "the group's centre";
      }
    }
    ASSERT_EQ(sAIArt->DisposeArt(group), kNoErr);
    settle();
  }
}

// Trace copies of the Lens: the amount of its kind grown by the profile at the
// lens's last place, or a free trace's samples of the place and the area; the
// record is the user's again afterwards.
struct LensAmountCase {
  int16_t transform;
  // A pointer to the record's field for this kind, so one loop can set and read whichever amount
  // is under test.
  AIReal LensToolParams::*amount;
  // The growth starts at from, which is 1 for the lupe and 0 for the others, and reaches to, the
  // user's amount, with the last copy.
  double from, to;
};

TEST_F(LensToolMouse, AnInterpolatedTraceGrowsTheLensAmountAndRestoresTheRecord) {
  const LensAmountCase cases[] = {
      {kLensFishEye, &LensToolParams::fishEyeAmount, 0, 0.5},
      {kLensLupe, &LensToolParams::lupeAmount, 1, 2},
      {kLensTwirl, &LensToolParams::twirlAmount, 0, std::numbers::pi},
  };
  std::vector<DocPath> paths = selectedPaths({scaled(unitPaths()[3], 200, 100, 400)});
  for (const LensAmountCase& c : cases) {
    record().transform = c.transform;
    record().*c.amount = static_cast<AIReal>(c.to);
    record().trace_f = 1;
    record().traceKind = 1;
    record().traceStep = 4;
    settle();
    // One answer is queued for each trace, before its mouse-down.
    host.user().queueAnswer(true);
    ASSERT_EQ(host.mouseDown({250, 560}), kNoErr);
    ASSERT_EQ(host.mouseDrag({260, 520}), kNoErr);
    ASSERT_EQ(host.mouseUp({260, 520}), kNoErr);
    expectUntouched(paths, "the unchanged state");
    std::vector<AIArtHandle> copies;
    // The condition steps to the prior sibling first and then tests it, so the source itself is
    // left out and the walk ends at null. The copy nearest the source comes first.
    for (AIArtHandle a = paths[0].art; expectNoError(sAIArt->GetArtPriorSibling(a, &a)), a;) copies.push_back(a);
    ASSERT_EQ(copies.size(), 4u) << c.transform;
    for (size_t k = 0; k < copies.size(); ++k) {
      // Four copies stand at 1/4, 2/4, 3/4 and 1 of the way; the lupe's are 1.25, 1.5, 1.75 and 2.
      // No copy repeats the starting amount.
      const double f = double(k + 1) / 4;
      // singleTransform works from the record, so the copy's amount is put there before the
      // comparison.
      record().*c.amount = static_cast<AIReal>(c.from + (c.to - c.from) * f);
      EXPECT_TRUE(same(segmentsOf(copies[k]), singleTransform(paths[0], false))) << c.transform << ", copy " << k;
    }
    record().*c.amount = static_cast<AIReal>(c.to);
    // Removes this kind's copies, or the next kind would count them with its own.
    ASSERT_TRUE(host.document()->undo().undoLastStep());
  }
}

TEST_F(LensToolMouse, AFreeTraceCopiesTheLensAtEachSample) {
  std::vector<DocPath> paths = selectedPaths({scaled(unitPaths()[3], 200, 100, 400)});
  record().trace_f = 1;
  record().traceKind = 0;
  record().traceLeave = 20;
  host.user().queueAnswer(true);
  ASSERT_EQ(host.mouseDown({250, 560}), kNoErr);
  // This point is 14.1 points from the press, under the 20 of traceLeave, and gives no copy. The
  // Option step, 42.4 points from the press, does.
  ASSERT_EQ(host.mouseDrag({260, 550}), kNoErr);
  ASSERT_EQ(host.mouseDrag({280, 530}, kOption), kNoErr);
  // The plain drag that follows moves the lens without resizing it, so this size serves for both
  // samples.
  const AIRealPoint resized = record().areaSize;
  // Only 7.1 points beyond the last sample, but the place where the drag ends gets its copy all
  // the same.
  ASSERT_EQ(host.mouseDrag({285, 525}), kNoErr);
  ASSERT_EQ(host.mouseUp({285, 525}), kNoErr);
  std::vector<AIArtHandle> copies;
  for (AIArtHandle a = paths[0].art; expectNoError(sAIArt->GetArtPriorSibling(a, &a)), a;) copies.push_back(a);
  ASSERT_EQ(copies.size(), 2u) << "the Option step's sample and the last drag point";
  const AIRealPoint at[] = {{280, 530}, {285, 525}};
  for (size_t k = 0; k < 2; ++k) {
    g->currentPoint = at[k];
    // The lens's place is set by hand with the plain drag's rule, half the area left of and above
    // the sample.
    g->areaCenter = {at[k].h - resized.h / 2, at[k].v + resized.v / 2};
    EXPECT_TRUE(same(segmentsOf(copies[k]), singleTransform(paths[0], false))) << k;
  }
}

// A trace counts the anchors of its copies against the work bound: one past
// what it makes answers the bound's error and keeps no copy at all.
TEST_F(LensToolMouse, ATracePastTheWorkBoundKeepsNoCopy) {
  std::vector<DocPath> paths = selectedPaths({scaled(unitPaths()[3], 200, 100, 400)});
  record().trace_f = 1;
  record().traceKind = 1;
  record().traceStep = 4;
  const size_t art = host.document()->artCount();
  // Runs one whole trace under the given bound and returns mouse-up's error with the number of
  // anchors in the copies found, 0 if there are none.
  const auto trace = [&](double bound) {
    // Has to live to the end of the lambda, as the bound is needed at mouse-up, when the copies
    // are laid.
    const ScopedAnchorBound lowered{bound};
    host.user().queueAnswer(true);
    EXPECT_EQ(host.mouseDown({250, 560}), kNoErr);
    EXPECT_EQ(host.mouseDrag({260, 520}), kNoErr);
    const AIErr err = host.mouseUp({260, 520});
    settle();
    int64_t made = 0;
    for (AIArtHandle a = paths[0].art; expectNoError(sAIArt->GetArtPriorSibling(a, &a)), a;) EXPECT_EQ(countAnchors(a, made), kNoErr);
    return std::pair{err, made};
  };
  // A first run under the usual bound finds out how many anchors the trace makes; the next two set
  // the bound by that number.
  const auto [laid, made] = trace(kMaxAnchorsPerRegeneration);
  ASSERT_EQ(laid, kNoErr);
  ASSERT_EQ(host.document()->artCount(), art + 4);
  ASSERT_TRUE(host.document()->undo().undoLastStep());
  // The bound is inclusive: a trace that makes exactly that many anchors is kept.
  EXPECT_EQ(trace(double(made)), std::pair(kNoErr, made));
  ASSERT_TRUE(host.document()->undo().undoLastStep());
  // One anchor less and the whole trace goes, including the copies that would have fitted.
  EXPECT_EQ(trace(double(made - 1)), std::pair(kOutOfMemoryErr, int64_t(0)));
  EXPECT_EQ(host.document()->artCount(), art);
  expectUntouched(paths, "the source");
}

// Copies times the source's anchors pass the bound before anything is laid.
TEST_F(LensToolMouse, ATraceTooLargeForTheBoundIsRefusedBeforeItCopies) {
  TestPath zigzag{"zigzag", {}, false};
  // 15000 anchors in a path, times the 1000 copies asked for below, come to 15 million.
  for (int i = 0; i < 15000; ++i) {
    const AIRealPoint p = {AIReal(200 + i % 2), AIReal(400 + i / 150.0)};
    zigzag.segments.push_back({p, p, p, true});
  }
  const AIArtHandle path = selectedPaths({zigzag})[0].art;
  record().trace_f = 1;
  record().traceKind = 1;
  record().traceStep = 1000;
  const size_t art = host.document()->artCount();
  host.user().queueAnswer(true);
  ASSERT_EQ(host.mouseDown({150, 560}), kNoErr);
  ASSERT_EQ(host.mouseDrag({160, 520}), kNoErr);
  EXPECT_EQ(host.mouseUp({160, 520}), kOutOfMemoryErr);
  EXPECT_EQ(host.document()->artCount(), art);
  EXPECT_EQ(segmentsOf(path).size(), zigzag.segments.size());
}

TEST_F(LensToolMouse, ATraceStoppedByAnErrorStillRestoresTheRecord) {
  selectedPaths({scaled(unitPaths()[3], 200, 100, 400)});
  record().transform = kLensOptical;
  record().trace_f = 1;
  record().traceKind = 1;
  record().traceStep = 4;
  const LensToolParams before = record();
  // The first copy is made and the second fails, so the trace stops while it is still working
  // through its amounts.
  host.failures().add("DuplicateArt", kOutOfMemoryErr, 1);
  host.user().queueAnswer(true);
  ASSERT_EQ(host.mouseDown({250, 560}), kNoErr);
  // The shape's centre lies inside the lens.
  ASSERT_EQ(host.mouseDrag({260, 450}), kNoErr);
  EXPECT_EQ(host.mouseUp({260, 450}), kOutOfMemoryErr);
  // The optical amount is what this kind's trace varies, so a trace that left early without
  // restoring would show here.
  EXPECT_EQ(record().opticalAmount.h, before.opticalAmount.h);
  EXPECT_EQ(record().opticalAmount.v, before.opticalAmount.v);
  EXPECT_EQ(record().areaSize.h, before.areaSize.h);
}

// Rings large enough that two of them fill a round on the workers; a lens
// over some of them, then one over all.
TEST_F(LensToolMouse, ManyLargePathsOnTheWorkersGiveWhatOneThreadGives) {
  auto paths = selectedPaths(manyRings(30, 2100));
  ASSERT_EQ(host.mouseDown({200, 430}), kNoErr);
  ASSERT_EQ(host.mouseDrag({215, 445}), kNoErr);
  // The expected paths are computed one at a time, so a result that depended on how the workers
  // shared the paths would differ.
  expectSingleTransforms(paths, false, "a lens over some");
  // Changed in the record during the drag; the next step takes it up. Its lens is centred on (390
  // - 200, 280 + 150) = (190, 430).
  record().areaSize = {400, 300};
  ASSERT_EQ(host.mouseDrag({390, 280}), kNoErr);
  expectSingleTransforms(paths, false, "a lens over all");
  ASSERT_EQ(host.mouseUp({390, 280}, kToolModifierDiscard), kNoErr);
  expectUntouched(paths, "discarded");
}

// One path long enough to be refit in shares of its pieces on the workers.
TEST_F(LensToolMouse, OneLongPathIsRefitInRangesAsOneThreadRefitsIt) {
  auto paths = selectedPaths(manyRings(1, 12000));
  ASSERT_EQ(host.mouseDown({160, 400}), kNoErr);
  // Two places in turn, so the second step has to divide the untouched path afresh and not the
  // refit one.
  for (const AIRealPoint& p : {AIRealPoint{162, 380}, AIRealPoint{170, 390}}) {
    ASSERT_EQ(host.mouseDrag(p), kNoErr);
    expectSingleTransforms(paths, false, "drag to " + std::to_string(p.h));
  }
  ASSERT_EQ(host.mouseUp({170, 390}, kToolModifierDiscard), kNoErr);
  expectUntouched(paths, "discarded");
}

}  // namespace
