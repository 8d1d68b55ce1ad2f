#include "BrushDrag.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "AIHitTest.h"
#include "AIUndo.h"
#include "AreaDrag.h"
#include "AreaOval.h"
#include "ToolRecordLimits.h"
#include "core/Angles.h"
#include "core/ArtHelpers.h"
#include "core/KALDORIX4Globals.h"
#include "core/PathHelpers.h"
#include "core/cQVRUIUtils.h"
#include "framework/Suites.h"
#include "tools/craft/CraftProcedures.h"

namespace {

// A twirl step with the cursor this close to the centre turns nothing.
constexpr double kCentreSlack = 0.1;
constexpr double kRoughDensityStep = 0.1;
constexpr double kRoughSizeStep = 0.5;

AIErr addPointAtHit(AIRealPoint cursor) {
  AIHitRef hit = nullptr;
  if (AIErr err = sAIHitTest->HitTest(nullptr, &cursor, kCurveHitRequest, &hit)) return err;
  AIToolHitData data{};
  AIErr err = sAIHitTest->GetHitData(hit, &data);
  int16_t type = kUnknownArt;
  if (!err && data.type == kSegmentHit && !(err = sAIArt->GetArtType(data.object, &type)) && type == kPathArt)
    err = addHitPoint(&data);
  sAIHitTest->ReleaseHitRef(hit);
  return err;
}

bool near(const AIRealPoint& a, const AIRealPoint& b, double slack) { return areNearRealPoints(&a, &b, slack); }

// The angle swept about the centre from last to current, in -pi..pi.
double sweptAngle(const AIRealPoint& centre, const AIRealPoint& last, const AIRealPoint& current) {
  if (near(current, centre, kCentreSlack) || near(last, centre, kCentreSlack)) return 0;
  double turn = sAIRealMath->AIRealPointAngle(&centre, &current) - sAIRealMath->AIRealPointAngle(&centre, &last);
  if (turn > kPi)
    turn -= 2 * kPi;
  else if (turn < -kPi)
    turn += 2 * kPi;
  return turn;
}

void seedRandom(int64_t seed) { sAIRandom->SetRndSeed(static_cast<int32_t>(static_cast<uint32_t>(seed))); }

}  // namespace

AIErr BrushDrag::mouseDown(AIToolMessage* message, double radius) {
  selection_.endOperation();
  g->optionDrag_f = 0;
  // Every mode starts afresh, so that mouse-up never reads an earlier operation.
  selection_.startOperation(message);
  g->areaResized_f = 0;
  g->areaCenter = message->cursor;
  if (tool_.addsPoints && g->cursorID == kAddPointCursor) return addPointAtHit(message->cursor);
  if (g->cursorID == kResizeCursor) return kNoErr;
  if (AIErr err = selection_.gatherSelection()) return err;
  drawAreaOval(&g->feedbackArt, message->cursor, radius, radius);
  gMoveDirction = 0;
  g->scaleAmount = g->twirlAngle = 0;
  g->roughAmount[0] = g->roughAmount[1] = 0;
  return kNoErr;
}

AIErr BrushDrag::resize(AIToolMessage* message, AIReal& radius) {
  const double distance = sAIRealMath->AIRealPointLength(&g->areaCenter, &message->cursor);
  radius = static_cast<AIReal>(std::clamp(distance, kBrushRadiusRange.min, kBrushRadiusRange.max));
  if (AIErr err = clearPreviousStep()) return err;
  drawAreaOval(&g->feedbackArt, g->areaCenter, radius, radius);
  g->areaResized_f = g->optionDrag_f = g->annotatorActive_f = 1;
  g->lastPoint = g->currentPoint;
  g->first_f = tool_.stepsFromScratch ? 1 : 0;
  return kNoErr;
}

void BrushDrag::lockAxis(int32_t modifiers) {
  if (!(modifiers & kToolModifierShift)) {
    gMoveDirction = 0;
    return;
  }
  AIRealPoint& current = g->currentPoint;
  const AIRealPoint& last = g->lastPoint;
  if (gMoveDirction == 0) gMoveDirction = std::abs(current.h - last.h) > std::abs(current.v - last.v) ? 1 : 2;
  if (gMoveDirction == 1)
    current.v = last.v;
  else
    current.h = last.h;
}

void BrushDrag::accumulate(int16_t transform, int32_t modifiers) {
  const AIRealPoint &current = g->currentPoint, &last = g->lastPoint;
  if (!tool_.moves) {
    g->roughAmount[0] += (current.h - last.h) * kRoughDensityStep;
    g->roughAmount[1] += (current.v - last.v) * kRoughSizeStep;
    if (modifiers & kToolModifierShift) g->roughSeed = cQVRUIUtils::getSeedByTime();
    // Every step of a drag draws the same sequence.
    seedRandom(g->roughSeed);
    return;
  }
  if (transform == kCraftTwirl) g->twirlAngle += sweptAngle(g->areaCenter, last, current);
  if (transform == kCraftScale) g->scaleAmount += (current.v - last.v) * tool_.scaleStep;
}

AIErr BrushDrag::drag(AIToolMessage* message, int16_t transform, AIReal& radius, const BrushPaths& paths) {
  g->areaResized_f = 0;
  if (g->cursorID == kResizeCursor) return resize(message, radius);
  if (!g->matchingArts) {
    selection_.freeBuffers();
    return kNoErr;
  }
  const bool incremental = tool_.moves && transform == kCraftStepMove;
  g->centerIsCurrent_f = incremental;
  if (incremental) {
    // The preview builds on itself: each step moves the moved paths further.
    disposeAreaOval(&g->feedbackArt);
    drawAreaOval(&g->feedbackArt, message->cursor, radius, radius);
  } else {
    if (AIErr err = clearPreviousStep()) return err;
    drawAreaOval(&g->feedbackArt, g->areaCenter, radius, radius);
  }
  g->currentPoint = message->cursor;
  if (selection_.isClick(message)) {
    selection_.freeBuffers();
    return kNoErr;
  }
  const int32_t modifiers = message->event.modifiers;
  if (tool_.moves) lockAxis(modifiers);
  showCursor(tool_.dragCursor);
  accumulate(transform, modifiers);

  bool transformed = false;
  const AIErr err = paths(selection_, &transformed);
  selection_.endStep(err, transformed);
  g->lastPoint = g->currentPoint;
  if (tool_.stepsFromScratch && !transformed) g->first_f = 1;
  return err;
}

AIErr BrushDrag::mouseUp(AIToolMessage* message) {
  const int32_t modifiers = message->event.modifiers;
  const bool option = modifiers & kToolModifierOption;
  int16_t cursor = option ? kResizeCursor : tool_.idleCursor;
  if (tool_.addsPoints && option && (modifiers & kToolModifierShift)) cursor = kAddPointCursor;
  AIErr result = kNoErr;
  if (g->areaResized_f) {
    g->feedbackArt = nullptr;
    result = sAIUndo->UndoChanges();
  } else {
    disposeAreaOval(&g->feedbackArt);
  }
  // The discard comes first: also a drag back to its start is discarded.
  if (!result && (modifiers & kToolModifierDiscard)) result = sAIUndo->UndoChanges();
  // Otherwise the last step is kept, also beside the down point. Trace copies
  // are not made: with trace on, the last step stays as well.
  reportResizedArea();
  selection_.endOperation();
  showCursor(cursor);
  return result;
}
