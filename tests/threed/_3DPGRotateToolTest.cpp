// The 3D rotate tool through the host: drags turn the rotation in use by
// half a degree a view pixel, Shift turns Z, Option moves the core; the
// outline and label are drawn while the document stays as it was, and
// mouse-up stores and regenerates.
#include <string>

#include "LiveThreeDDocument.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Plugin.h"
#include "core/LiveObjectData.h"
#include "core/ToolCtrlr.h"
#include "threed/PathInfo.h"
#include "threed/_3DMath.h"

namespace {

constexpr const char* kRotateTool = "KALDORIX5: Live3D Rotate Tool";
// This is also the centre of the square liveSquare makes, so a core placed here has no offset
// either way.
constexpr AIRealPoint kStart = {200, 300};

class RotateTool : public LiveThreeDDocument {
 protected:
  // A live 3D path of the kind round a square, its choice of rotation and
  // the panel's, with the tool selected.
  AIArtHandle liveSquare(int16_t kind, int16_t objectWhich, int16_t panelWhich) {
    useKind(kind);
    // The two choices live apart: the object's goes into the record that is applied, the panel's
    // stays in the globals. A value of 0 means rotation only, 1 the shape as well.
    g3DTGpp->whichRot = objectWhich;
    g->whichRot = panelWhich;
    select(square(100, 200, 200));
    // The order matters: the object is made, the host's update draws it, and then the tool is
    // selected. These are EXPECTs because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(apply3DTrans(), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    EXPECT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
    return onlyObject();
  }
  // Reads the record back from the object, not from the tool's working state. It leaves
  // g->pgObjectIndex at kPG3DPath for whatever the test does next.
  _3DTFilterParams stored(AIArtHandle object) {
    _3DTFilterParams read = defaultRecord(k3DTwist);
    g->pgObjectIndex = kPG3DPath;
    EXPECT_EQ(getPluginArtData(object, &read, 0), kNoErr);
    return read;
  }
  // The drag is split into equal steps measured from kStart: 30 points in 3 steps stops at 10, 20
  // and 30. A failed ASSERT in here ends this helper, not the test that called it.
  void drag(AIRealPoint by, int32_t modifiers, int steps = 1) {
    ASSERT_EQ(plugin.host.mouseDown(kStart, modifiers), kNoErr);
    for (int k = 1; k <= steps; ++k)
      ASSERT_EQ(plugin.host.mouseDrag({kStart.h + by.h * k / steps, kStart.v + by.v * k / steps}, modifiers), kNoErr);
    ASSERT_EQ(plugin.host.mouseUp({kStart.h + by.h, kStart.v + by.v}, modifiers), kNoErr);
  }
  std::string label() {
    ai::UnicodeString text;
    EXPECT_NE(gPlugin->toolCtrlr, nullptr);
    // EXPECT_NE does not stop the function, so the pointer is tested again before it is used.
    if (gPlugin->toolCtrlr) { EXPECT_EQ(gPlugin->toolCtrlr->getCurrentValuesInfo(text), kNoErr); }
    return text.as_UTF8();
  }
};

struct Drag {
  const char* name;
  AIRealPoint by;  // document points: one view pixel each at the host's zoom
  int32_t modifiers;
  // The second rotation is turned when both choices are 1; a 0 in either one sends the drag to the
  // first rotation.
  int16_t objectWhich;
  int16_t panelWhich;
  double first[3];   // the change of x0Rot, y0Rot, z0Rot
  double second[3];  // of xRot, yRot, zRot
};

// gtest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Drag& d, std::ostream* os) { *os << d.name; }

class RotateToolDrag : public RotateTool, public ::testing::WithParamInterface<Drag> {};

TEST_P(RotateToolDrag, TurnsOneAngleOfTheRotationInUse) {
  const Drag& d = GetParam();
  AIArtHandle object = liveSquare(k3DTwist, d.objectWhich, d.panelWhich);
  const _3DTFilterParams before = stored(object);
  drag(d.by, d.modifiers);
  const _3DTFilterParams after = stored(object);
  // Differences are compared, so the kind's default angles don't matter. The four or five zeros in
  // a case count as much as the turn: a drag must leave the other angles alone.
  EXPECT_DOUBLE_EQ(after.x0Rot - before.x0Rot, d.first[0]);
  EXPECT_DOUBLE_EQ(after.y0Rot - before.y0Rot, d.first[1]);
  EXPECT_DOUBLE_EQ(after.z0Rot - before.z0Rot, d.first[2]);
  EXPECT_DOUBLE_EQ(after.xRot - before.xRot, d.second[0]);
  EXPECT_DOUBLE_EQ(after.yRot - before.yRot, d.second[1]);
  EXPECT_DOUBLE_EQ(after.zRot - before.zRot, d.second[2]);
}

// At half a degree a pixel, 20 points turn 10 degrees. On an equal diagonal the vertical part
// wins: (20, -20) turns X, not Y, and with Shift (-20, -20) gives Z +10 from the downward move,
// where the leftward move would give -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateToolDrag,
    ::testing::Values(Drag{"RightTurnsY", {20, 0}, 0, 1, 1, {0, 0, 0}, {0, 10, 0}},
                      Drag{"DownTurnsXBack", {0, -20}, 0, 1, 1, {0, 0, 0}, {-10, 0, 0}},
                      Drag{"ShiftRightTurnsZ", {20, 0}, kToolModifierShift, 1, 1, {0, 0, 0}, {0, 0, 10}},
                      Drag{"ShiftUpTurnsZBack", {0, 20}, kToolModifierShift, 1, 1, {0, 0, 0}, {0, 0, -10}},
                      Drag{"EqualDiagonalTurnsX", {20, -20}, 0, 1, 1, {0, 0, 0}, {-10, 0, 0}},
                      Drag{"EqualDiagonalWithShiftTurnsZByDv", {-20, -20}, kToolModifierShift, 1, 1, {0, 0, 0},
                           {0, 0, 10}},
                      Drag{"ObjectOnRotationOnlyTurnsTheFirst", {20, 0}, 0, 0, 1, {0, 10, 0}, {0, 0, 0}},
                      Drag{"PanelOnRotationOnlyTurnsTheFirst", {20, 0}, 0, 1, 0, {0, 10, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotateTool, AnAnglePastAFullTurnBecomesZero) {
  AIArtHandle object = liveSquare(k3DTwist, 0, 0);
  g->pgObjectIndex = kPG3DPath;
  _3DTFilterParams r = stored(object);
  r.y0Rot = 355;
  ASSERT_EQ(setPluginArtData(object, &r), kNoErr);
  drag({20, 0}, 0);
  // 355 + 10 = 365 lies past the full turn and is set to 0, not wrapped to 5.
  EXPECT_EQ(stored(object).y0Rot, 0);
  // Exactly a full turn stays.
  r.y0Rot = 350;
  ASSERT_EQ(setPluginArtData(object, &r), kNoErr);
  drag({20, 0}, 0);
  EXPECT_EQ(stored(object).y0Rot, 360);
}

// Simple Rotation applies its first rotation only: an object stored with the
// shape on, as older documents hold it, still has that rotation turned.
TEST_F(RotateTool, ASimpleRotationObjectStoredWithTheShapeOnTurnsItsFirstRotation) {
  AIArtHandle object = liveSquare(k3DSimpleRotation, 1, 1);
  const _3DTFilterParams before = stored(object);
  // The bounds are taken before the drag because mouse-up regenerates the result art.
  const AIRealRect drawn = boundsOf(resultArt(object));
  drag({20, 0}, 0);
  const _3DTFilterParams after = stored(object);
  EXPECT_DOUBLE_EQ(after.y0Rot - before.y0Rot, 10);
  EXPECT_EQ(after.yRot, before.yRot);
  // The object was made with whichRot 1, yet the record reads back 0: this kind has no shape to
  // turn, so the drag has to go to y0Rot.
  EXPECT_EQ(after.whichRot, 0);
  EXPECT_NE(boundsOf(resultArt(object)).left, drawn.left) << "the drawing turned";
}

TEST_F(RotateTool, TheLabelNamesTheRotationTurnedOrTheCore) {
  AIArtHandle object = liveSquare(k3DSimpleRotation, 0, 1);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(plugin.host.mouseDown(kStart), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({kStart.h + 20, kStart.v}), kNoErr);
  // Lower-case letters mark the first rotation, used here because the object's choice is 0
  // although the panel's is 1. X shows the kind's default of -70, and 20 points to the right make
  // Y 10.
  EXPECT_EQ(label(), "x:-70.000\u00B0, y:10.000\u00B0, z:0.000\u00B0");
  ASSERT_EQ(plugin.host.mouseUp({kStart.h + 20, kStart.v}), kNoErr);

  // The same object is rewritten as a Twist with its shape on. With the panel at 1 too, the next
  // drag turns the second rotation, which the label gives in capitals.
  g3DTGpp->whatEffect = k3DTwist;
  g3DTGpp->whichRot = 1;
  g->pgObjectIndex = kPG3DPath;
  ASSERT_EQ(setPluginArtData(object, g3DTGpp), kNoErr);
  ASSERT_EQ(plugin.host.mouseDown(kStart), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({kStart.h, kStart.v - 20}), kNoErr);
  EXPECT_EQ(label(), "X:-10.000\u00B0, Y:0.000\u00B0, Z:0.000\u00B0");
  // Option was not held at mouse-down: the modifiers of the drag step itself decide, so the label
  // changes to the core in mid-drag.
  ASSERT_EQ(plugin.host.mouseDrag({200, 300}, kToolModifierOption), kNoErr);
  // The square runs 100..300 by 200..400: its centre is the cursor.
  EXPECT_EQ(label(), "H:0.000%, V:0.000%");
  ASSERT_EQ(plugin.host.mouseUp({200, 300}, kToolModifierOption), kNoErr);
}

TEST_F(RotateTool, OptionMovesTheCoreAndHoldsTheRatiosAtForty) {
  AIArtHandle object = liveSquare(k3DTwist, 1, 1);
  // The cross-hair is real art in the document while the button is down, so the layer is recorded
  // first and compared after mouse-up.
  const auto before = layerArt();
  ASSERT_EQ(plugin.host.mouseDown(kStart, kToolModifierOption), kNoErr);
  ASSERT_NE(g->feedbackArt, nullptr) << "the cross-hair shows";
  ASSERT_EQ(plugin.host.mouseDrag({100000, -100000}, kToolModifierOption), kNoErr);
  // The order of the children matters to the checks: the horizontal line comes first, the vertical
  // one second.
  const auto lines = children(g->feedbackArt);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(segmentsOf(lines[0])[0].p.v, -100000) << "the horizontal line follows the cursor";
  EXPECT_EQ(segmentsOf(lines[1])[1].p.h, 100000) << "the vertical line follows the cursor";
  ASSERT_EQ(plugin.host.mouseUp({100000, -100000}, kToolModifierOption), kNoErr);
  EXPECT_EQ(g->feedbackArt, nullptr);
  EXPECT_EQ(layerArt(), before) << "the cross-hair is gone";
  const _3DTFilterParams r = stored(object);
  // From the centre (200, 300) the cursor is 99800 right and 100300 down. Over sides of 200 that
  // makes ratios of 499 and -501.5, which are held to 40 and -40.
  EXPECT_EQ(r.coreOfstRatioH, 40);
  EXPECT_EQ(r.coreOfstRatioV, -40);
}

TEST_F(RotateTool, AMouseUpWithoutADragStoresTheSameValuesAndRegenerates) {
  AIArtHandle object = liveSquare(k3DTwist, 1, 1);
  const _3DTFilterParams before = stored(object);
  // Regeneration replaces the result's children, so a changed list of handles proves it ran even
  // though the values stayed the same.
  const auto result = children(resultArt(object));
  ASSERT_EQ(plugin.host.mouseDown(kStart), kNoErr);
  ASSERT_EQ(plugin.host.mouseUp(kStart), kNoErr);
  const _3DTFilterParams after = stored(object);
  EXPECT_EQ(after.xRot, before.xRot);
  EXPECT_EQ(after.yRot, before.yRot);
  EXPECT_EQ(after.coreOfstRatioV, before.coreOfstRatioV);
  EXPECT_NE(children(resultArt(object)), result) << "regenerated";
  // Mouse-up also empties the table of paths prepared at mouse-down.
  EXPECT_EQ(g->pathsInfo.pathCount, 0);
}

TEST_F(RotateTool, TheOutlineHasAPieceASegmentForClosedPathsAndOneFewerForOpenOnes) {
  useKind(k3DSimpleRotation);
  select(square(100, 200, 100));
  select(newPath({corner(250, 200), corner(300, 260), corner(350, 200)}, false));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  ASSERT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
  const auto before = layerArt();
  ASSERT_EQ(plugin.host.mouseDown(kStart), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({kStart.h + 10, kStart.v}), kNoErr);
  // This refers to the tool's own table, which mouse-up empties, so the comparisons have to come
  // before the button is released.
  const PI& table = g->pathsInfo;
  ASSERT_EQ(table.pathCount, 2);
  std::vector<std::string> outlines;
  // Cutting at " pieces" keeps the count and drops the coordinates, which this test does not
  // check.
  for (const std::string& call : plugin.host.annotationDrawing())
    if (call.starts_with("outline")) outlines.push_back(call.substr(0, call.find(" pieces")));
  std::vector<std::string> expected;
  for (int64_t i = 0; i < table.pathCount; ++i) {
    const PathInfo& p = table.resultPaths[i];
    // A closed path has one more piece, from its last segment back to the first. Four corners
    // closed give 4 pieces, three corners open give 2.
    expected.push_back("outline of " + std::to_string(p.closed ? p.segCount : p.segCount - 1));
  }
  EXPECT_EQ(outlines, expected);
  // One path of each sort must be in the table, or one of the two counting rules would go
  // untested.
  EXPECT_TRUE(table.resultPaths[0].closed != table.resultPaths[1].closed);
  const auto& calls = plugin.host.annotationDrawing();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "color 65535 0 0");
  ASSERT_EQ(plugin.host.mouseUp({kStart.h + 10, kStart.v}), kNoErr);
  // The number of art objects is compared, not their handles, since mouse-up has regenerated the
  // result.
  EXPECT_EQ(layerArt().size(), before.size());
}

TEST_F(RotateTool, AnOverflowIsShownAtEachStepAndTheDragGoesOn) {
  useKind(k3DArc);
  g3DTGpp->whichRot = 1;
  g->whichRot = 1;
  // A vertical line has bounds of no width, which is what makes the Arc overflow here.
  select(newPath({corner(100, 100), corner(100, 300)}, false));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  EXPECT_EQ(hostUpdates(), k3DOverflowErr) << "the object's regeneration overflows already";
  AIArtHandle object = onlyObject();
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
  const size_t shownBefore = alerts().size();
  // Three steps of 10 points turn 5 degrees each. Every step overflows and shows an alert, and the
  // regeneration at mouse-up adds the fourth.
  drag({30, 0}, 0, 3);
  const auto shown = alerts();
  ASSERT_EQ(shown.size(), shownBefore + 4) << "each step, and the regeneration at mouse-up";
  for (size_t k = shownBefore; k < shown.size(); ++k) EXPECT_NE(shown[k].find("Overflow calculation"), std::string::npos);
  EXPECT_EQ(stored(object).yRot, 15) << "the steps still turned";
}

// A host call that fails at mouse-down (the preparation) or mouse-up (the
// store) is shown once; the object keeps the rotation it had.
struct FailedDrag {
  const char* name;
  // The host function made to fail; the failure is armed just before the mouse event that is to
  // meet it.
  const char* function;
  bool atMouseUp;
};

class RotateToolFailure : public RotateTool, public ::testing::WithParamInterface<FailedDrag> {};

TEST_P(RotateToolFailure, IsShownAndTheObjectKeepsItsRotation) {
  AIArtHandle object = liveSquare(k3DTwist, 1, 1);
  const double yRot = stored(object).yRot;
  const size_t shownBefore = alerts().size();
  ASSERT_EQ(plugin.host.mouseDown(kStart), kNoErr);
  ASSERT_EQ(plugin.host.mouseDrag({kStart.h + 20, kStart.v}), kNoErr);
  // For a failure at mouse-down the first drag is completed normally and leaves yRot 10 higher.
  // The failure then hits the second mouse-down, so that earlier turn must survive.
  if (!GetParam().atMouseUp) {
    ASSERT_EQ(plugin.host.mouseUp({kStart.h + 20, kStart.v}), kNoErr);
    plugin.host.failures().add(GetParam().function, kOutOfMemoryErr);
    ASSERT_EQ(plugin.host.mouseDown(kStart), kNoErr);
    EXPECT_EQ(g->pathsInfo.pathCount, 0) << "nothing prepared to drag";
    ASSERT_EQ(plugin.host.mouseDrag({kStart.h + 20, kStart.v}), kNoErr);
  } else {
    // Armed after the mouse-down and the drag, so that the store at mouse-up is what fails.
    plugin.host.failures().add(GetParam().function, kOutOfMemoryErr);
  }
  // The tool still returns kNoErr after a failure: the user learns of it from the alert, not the
  // host from a return code.
  ASSERT_EQ(plugin.host.mouseUp({kStart.h + 20, kStart.v}), kNoErr);
  const auto shown = alerts();
  ASSERT_EQ(shown.size(), shownBefore + 1);
  EXPECT_EQ(shown.back(), qvr::error_alert_text(kOutOfMemoryErr));
  EXPECT_EQ(stored(object).yRot, GetParam().atMouseUp ? yRot : yRot + 10) << "only the failed drag is lost";
  EXPECT_EQ(g->pathsInfo.pathCount, 0);
}

INSTANTIATE_TEST_SUITE_P(HostCalls, RotateToolFailure,
                         ::testing::Values(FailedDrag{"StoringAtMouseUp", "SetPluginArtDataRange", true},
                                           FailedDrag{"ReadingTheObjectAtMouseDown", "GetPluginArtDataRange", false},
                                           FailedDrag{"CopyingAtMouseDown", "DuplicateArt", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotateTool, WithoutASelectedLiveThreeDPathTheToolDoesNothing) {
  AIArtHandle plain = square(0, 0, 40);
  select(plain);
  ASSERT_EQ(plugin.host.selectTool(kRotateTool), kNoErr);
  const auto before = layerArt();
  // Each mouse event must still return kNoErr, which drag asserts itself.
  drag({20, 0}, 0);
  EXPECT_EQ(layerArt(), before);
  EXPECT_EQ(g->feedbackArt, nullptr);
  EXPECT_TRUE(plugin.host.annotationDrawing().empty());
}

}  // namespace
