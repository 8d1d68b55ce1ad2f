/*
 * Turns a live 3D path, or moves its core, while the mouse is dragged. Mouse-down has
 * liveUpdate3DTrans prepare the path and then draws a cross-hair; each drag step changes the
 * record behind g3DTGpp and calls doInner3DTrans; mouse-up removes the cross-hair and calls
 * endInner3DTrans. The handlers share currentPGArtHandle, which makes drag steps do nothing while
 * it is null, and g->areaCenter, the last cursor position, from which the next step is measured.
 */
#include "_3DPGRotateTool.h"

#include <algorithm>
#include <cmath>

#include "AIDocumentView.h"
#include "AILayer.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "_3DMath.h"
#include "_3DPGRotateToolCtrlr.h"
#include "_3DTKindTables.h"
#include "_3DTransObject.h"
#include "_3DTransform.h"
#include "core/Angles.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"

int16_t gSavePGObjectIndex = kPGNone;

namespace {

// Half a degree a view pixel.
constexpr double kDegreesPerPixel = 0.5;
constexpr double kFullTurn = 360;

bool held(const AIToolMessage* message, int32_t modifier) { return (message->event.modifiers & modifier) != 0; }

AIRealPoint corePoint() {
  const _3DTFilterParams& r = *g3DTGpp;
  return {AIReal(r.center.h + r.coreOffset.h), AIReal(r.center.v + r.coreOffset.v)};
}

// The bounds' width and height, the thin side raised to 5 % of the other.
void coreSizes(double& w, double& h) {
  const AIRealRect& b = g3DTGpp->bounds;
  h = double(b.top) - b.bottom;
  w = double(b.right) - b.left;
  if (w > h && h < 0.05 * w) h = 0.05 * w;
  if (h > w && w < 0.05 * h) w = 0.05 * h;
}

// The core follows the cursor without a limit; the ratios the record keeps
// are held to their range, and a zero side leaves its ratio as it was.
void moveCore(AIRealPoint cursor) {
  _3DTFilterParams& r = *g3DTGpp;
  // The offset takes the cursor's exact position for this drag, while setupCoreLoc rebuilds it
  // from the clamped ratios, so a core dragged past the limit comes out nearer there.
  r.coreOffset = {cursor.h - r.center.h, cursor.v - r.center.v};
  double w = 0, h = 0;
  coreSizes(w, h);
  // With bounds 100 wide and 2 high the height counts as 5, so a vertical offset of 1 gives a
  // ratio of 0.2 before clamping.
  if (w != 0) r.coreOfstRatioH = AIReal(std::clamp(r.coreOffset.h / w, -k3DCoreRatioLimit, k3DCoreRatioLimit));
  if (h != 0) r.coreOfstRatioV = AIReal(std::clamp(r.coreOffset.v / h, -k3DCoreRatioLimit, k3DCoreRatioLimit));
  g->optionDrag_f = 1;
}

// With a prep art the path is placed relative to that art, otherwise relative to the group. Both
// handles of each segment sit on its anchor, which keeps the line straight.
[[nodiscard]] AIErr newLine(AIArtHandle group, int16_t paintOrder, AIArtHandle prep, AIRealPoint from, AIRealPoint to,
              const AIPathStyle& style) {
  AIArtHandle path = nullptr;
  if (AIErr err = sAIArt->NewArt(kPathArt, paintOrder, prep ? prep : group, &path)) return err;
  const AIPathSegment segments[2] = {{from, from, from, false}, {to, to, to, false}};
  if (AIErr err = sAIPath->SetPathSegments(path, 0, 2, segments)) return err;
  if (AIErr err = sAIPath->SetPathClosed(path, false)) return err;
  return sAIPathStyle->SetPathStyle(path, &style);
}

// Two thin gray lines across the view through the core.
[[nodiscard]] AIErr drawCrossHair(AIRealPoint core) {
  AIRealRect view{};
  if (AIErr err = sAIDocumentView->GetDocumentViewBounds(nullptr, &view)) return err;
  AILayerHandle layer = nullptr;
  AIArtHandle layerGroup = nullptr;
  if (AIErr err = sAILayer->GetCurrentLayer(&layer)) return err;
  if (AIErr err = sAILayer->GetLayerGroup(layer, &layerGroup)) return err;
  // The group is stored in the globals before its lines exist, so mouse-up can dispose of it even
  // when a later step here fails.
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, layerGroup, &g->feedbackArt)) return err;
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetCurrentPathStyle(&style, nullptr, nullptr)) return err;
  style.fillPaint = false;
  style.strokePaint = true;
  style.stroke.color = {};
  style.stroke.color.kind = kGrayColor;
  style.stroke.color.c.g.gray = 1;
  style.stroke.width = 0;
  AIArtHandle horizontal = nullptr;
  if (AIErr err = newLine(g->feedbackArt, kPlaceInsideOnTop, nullptr, {view.left, core.v}, {view.right, core.v}, style))
    return err;
  if (AIErr err = sAIArt->GetArtFirstChild(g->feedbackArt, &horizontal)) return err;
  // Placing the vertical line below the horizontal one makes it the second child, the order by
  // which movePlusCursor tells them apart.
  return newLine(g->feedbackArt, kPlaceBelow, horizontal, {core.h, view.top}, {core.h, view.bottom}, style);
}

// Expects a path of two segments, as newLine makes. Anchors and handles get the same coordinate,
// so the line shifts without bending.
[[nodiscard]] AIErr setLineThrough(AIArtHandle line, AIReal value, bool vertical) {
  AIPathSegment segments[2];
  if (AIErr err = sAIPath->GetPathSegments(line, 0, 2, segments)) return err;
  for (AIPathSegment& s : segments)
    for (AIRealPoint* p : {&s.p, &s.in, &s.out}) (vertical ? p->h : p->v) = value;
  if (AIErr err = sAIPath->SetPathSegments(line, 0, 2, segments)) return err;
  return vertical ? sAIPath->SetPathClosed(line, false) : kNoErr;
}

// One of the three angles of the rotation the drag turns, and that rotation.
struct TurnedRotation {
  AIReal* x;
  AIReal* y;
  AIReal* z;
  double* xRad;
  double* yRad;
  double* zRad;
  AIReal3DMatrix* matrix;
};

// The pointers lead into the shared record, so turning an angle or rebuilding the matrix through
// them changes the record itself.
TurnedRotation turnedRotation() {
  _3DTFilterParams& r = *g3DTGpp;
  if (turnsSecondRotation()) return {&r.xRot, &r.yRot, &r.zRot, &r.xRad, &r.yRad, &r.zRad, &r.rotMatrix};
  return {&r.x0Rot, &r.y0Rot, &r.z0Rot, &r.x0Rad, &r.y0Rad, &r.z0Rad, &r.rot0Matrix};
}

// Keeps degrees and radians in step. A sum beyond a full turn either way restarts at 0 instead of
// wrapping: 359.5 plus 1 gives 0, not 0.5, while exactly 360 stays.
void turn(AIReal* angle, double* radians, double by) {
  double degrees = double(*angle) + by;
  if (degrees > kFullTurn || degrees < -kFullTurn) degrees = 0;
  *angle = AIReal(degrees);
  *radians = radiansFromDegrees(degrees);
}

// Measures the step in view pixels, so the zoom does not change how fast the object turns. A move
// of 10 pixels in h and 4 in v gives dh 5 and dv 2, which turns Y by 5 degrees; a tie turns X.
// With Shift the larger of the two turns Z, and a tie takes dv.
[[nodiscard]] AIErr rotateByDrag(const AIToolMessage* message) {
  AIPoint now{}, before{};
  if (AIErr err = sAIDocumentView->ArtworkPointToViewPoint(nullptr, &message->cursor, &now)) return err;
  if (AIErr err = sAIDocumentView->ArtworkPointToViewPoint(nullptr, &g->areaCenter, &before)) return err;
  const double dh = (now.h - before.h) * kDegreesPerPixel;
  const double dv = (now.v - before.v) * kDegreesPerPixel;
  const TurnedRotation t = turnedRotation();
  if (held(message, kToolModifierShift))
    turn(t.z, t.zRad, std::abs(dh) > std::abs(dv) ? dh : dv);
  else if (std::abs(dh) <= std::abs(dv))
    turn(t.x, t.xRad, -dv);
  else
    turn(t.y, t.yRad, dh);
  // Only one angle changed, but the matrix is rebuilt from all three, so it matches the stored
  // angles after each step.
  AIReal3DMatrixSetRotateXYZ(t.matrix, *t.xRad, *t.yRad, *t.zRad);
  return kNoErr;
}

}  // namespace

// A missing line is no error: the host's answer, then 0, is returned and the rest is skipped.
AIErr movePlusCursor(ArtObject* crossHair, AIRealPoint* core) {
  AIArtHandle horizontal = nullptr, vertical = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(crossHair, &horizontal); err || !horizontal) return err;
  if (AIErr err = setLineThrough(horizontal, core->v, false)) return err;
  if (AIErr err = sAIArt->GetArtSibling(horizontal, &vertical); err || !vertical) return err;
  return setLineThrough(vertical, core->h, true);
}

AIErr _3DPGRotateTool_mDown(AIToolMessage* message) {
  gSavePGObjectIndex = g->pgObjectIndex;
  g->areaCenter = message->cursor;
  g->pgObjectIndex = kPG3DPath;
  currentPGArtHandle = nullptr;
  // The handle was cleared just above, so a non-null one after this call means that a path is
  // ready to drag.
  if (AIErr err = liveUpdate3DTrans(1)) {
    // Nothing is dragged on half a preparation.
    currentPGArtHandle = nullptr;
    releasePathsInfo(&g->pathsInfo);
    qvr::report_error(err);
  }
  if (!currentPGArtHandle) return kNoErr;
  if (held(message, kToolModifierOption))
    moveCore(message->cursor);
  else
    g->optionDrag_f = 0;
  g->feedbackArt = nullptr;
  if (AIErr err = drawCrossHair(corePoint())) qvr::report_error(err);
  g->first_f = 1;
  g->annotatorActive_f = 1;
  return kNoErr;
}

AIErr _3DPGRotateTool_mDrag(AIToolMessage* message) {
  if (!currentPGArtHandle) return kNoErr;
  // A step shows its first error once and the drag goes on.
  AIErr err = kNoErr;
  const auto keep = [&err](AIErr stepErr) {
    if (!err) err = stepErr;
  };
  AIRealPoint core = corePoint();
  if (g->first_f) {
    if (g->feedbackArt) keep(movePlusCursor(g->feedbackArt, &core));
    g->first_f = 0;
  }
  // Option is read at each step, so one drag can switch between moving the core and turning. Both
  // ways leave areaCenter at the cursor, so the switch causes no jump.
  if (held(message, kToolModifierOption)) {
    moveCore(message->cursor);
    g->areaCenter = message->cursor;
    core = corePoint();
    if (g->feedbackArt) keep(movePlusCursor(g->feedbackArt, &core));
  } else {
    keep(rotateByDrag(message));
  }
  g->areaCenter = message->cursor;
  keep(doInner3DTrans());
  qvr::report_error(err);
  return kNoErr;
}

// A failed disposal still clears the cross-hair's handle and lets endInner3DTrans run; the first
// error is the one reported. The saved index goes back even when nothing was dragged, because
// mouse-down replaces it before it knows whether a path is ready.
AIErr _3DPGRotateTool_mUp(AIToolMessage* message) {
  g->areaCenter = message->cursor;
  AIErr err = kNoErr;
  if (g->feedbackArt) {
    err = sAIArt->DisposeArt(g->feedbackArt);
    g->feedbackArt = nullptr;
  }
  if (currentPGArtHandle) {
    const AIErr ended = endInner3DTrans();
    if (!err) err = ended;
    g->optionDrag_f = 0;
  }
  qvr::report_error(err);
  g->pgObjectIndex = gSavePGObjectIndex;
  return kNoErr;
}

void _3DPGRotateTool_end() {
  releasePathsInfo(&g->pathsInfo);
  currentPGArtHandle = nullptr;
}
