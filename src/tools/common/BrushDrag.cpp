/*
 * Turns cursor positions into move, scale, twirl or roughness amounts kept in g, then runs the
 * tool's driver over the gathered art. mouseDown resets that state, a brush step in drag adds to
 * it and may store a trace sample, and mouseUp keeps the preview, undoes it or goes on to the
 * trace. g->lastPoint must stay at the previous step's point until the driver has run, because the
 * axis lock, the amounts and the samples work from the difference. The trace reads its entries
 * through traceMoves, so mouseUp releases them only afterwards.
 */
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
// Amounts per point dragged: 20 points to the right add 2 to the density, 20 points up add 10 to
// the size.
constexpr double kRoughDensityStep = 0.1;
constexpr double kRoughSizeStep = 0.5;

// A hit on anything but a path's segment adds nothing and is no error. The hit reference is
// released on failure too, and the first error is the one returned.
[[nodiscard]] AIErr addPointAtHit(AIRealPoint cursor) {
  AIHitRef hit = nullptr;
  if (AIErr err = sAIHitTest->HitTest(nullptr, &cursor, kCurveHitRequest, &hit)) return err;
  AIToolHitData data{};
  AIErr err = sAIHitTest->GetHitData(hit, &data);
  int16_t type = kUnknownArt;
  if (!err && data.type == kSegmentHit && !(err = sAIArt->GetArtType(data.object, &type)) && type == kPathArt)
    err = addHitPoint(&data);
  if (AIErr released = sAIHitTest->ReleaseHitRef(hit); !err) err = released;
  return err;
}

bool near(const AIRealPoint& a, const AIRealPoint& b, double slack) { return areNearRealPoints(&a, &b, slack); }

// The angle swept about the centre from last to current, in -pi..pi.
double sweptAngle(const AIRealPoint& centre, const AIRealPoint& last, const AIRealPoint& current) {
  if (near(current, centre, kCentreSlack) || near(last, centre, kCentreSlack)) return 0;
  // The difference jumps by a full turn where the angle wraps: from 3.1 to -3.1 it is -6.2, which
  // the correction turns into about 0.08, the short way round.
  double turn = sAIRealMath->AIRealPointAngle(&centre, &current) - sAIRealMath->AIRealPointAngle(&centre, &last);
  if (turn > kPi)
    turn -= 2 * kPi;
  else if (turn < -kPi)
    turn += 2 * kPi;
  return turn;
}

}  // namespace

AIErr BrushDrag::mouseDown(AIToolMessage* message, double radius) {
  selection_.endOperation();
  g->optionDrag_f = 0;
  // Every mode starts afresh, so that mouse-up never reads an earlier operation.
  selection_.startOperation(message);
  trace_.restart(message->cursor);
  g->areaResized_f = 0;
  g->areaCenter = message->cursor;
  // Both of these modes leave before any art is gathered or an oval drawn.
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
  // radius refers to the caller's record, so the clamped value stays there even if the undo below
  // fails.
  radius = static_cast<AIReal>(std::clamp(distance, kBrushRadiusRange.min, kBrushRadiusRange.max));
  if (AIErr err = clearPreviousStep()) return err;
  drawAreaOval(&g->feedbackArt, g->areaCenter, radius, radius);
  g->areaResized_f = g->optionDrag_f = g->annotatorActive_f = 1;
  g->lastPoint = g->currentPoint;
  // Decides how the next clearPreviousStep removes this oval: 1 disposes it, 0 undoes the step.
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
  // The first step with Shift picks the axis, and it holds until a step without Shift: 5 across
  // and 3 up locks to horizontal, while a tie goes to vertical. The other coordinate is then
  // copied from the last point, so the difference along it is 0.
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
    // Shift takes a new seed at this step; later steps without Shift go on with it.
    if (modifiers & kToolModifierShift) g->roughSeed = cQVRUIUtils::getSeedByTime();
    // Every step of a drag draws the same sequence.
    seedRoughRandom(g->roughSeed);
    return;
  }
  if (transform == kCraftTwirl) g->twirlAngle += sweptAngle(g->areaCenter, last, current);
  // With a scaleStep of 0.025, 40 points up add 1 to the scale.
  if (transform == kCraftScale) g->scaleAmount += (current.v - last.v) * tool_.scaleStep;
}

AIErr BrushDrag::sample(int16_t transform, const BrushTrace& trace) {
  const AIRealPoint current = g->currentPoint;
  const bool far = trace_.isFarFromSample(current, trace.traceLeave);
  AIErr err = kNoErr;
  switch (transform) {
    case kCraftStepMove:
      // Every step, so that the copies chain; the far ones stay.
      err = trace_.append({{current, g->lastPoint, uint8_t(far)}});
      // Near steps leave the reference point where it is, so their distances add up until one
      // counts as far.
      if (!err && far) trace_.gPrvEndPoint = current;
      return err;
    case kCraftTwirl:
      // Compared with the angle at the last sample, in either direction: with a leave angle of 0.5
      // and a sample at 1.0, the next is taken at 1.5 or at 0.5.
      if (std::abs(g->twirlAngle - trace_.gPrvAutoAngle) < trace.traceLeaveAngle) return kNoErr;
      err = trace_.append({{{static_cast<AIReal>(g->twirlAngle), 0}, {}, 0}});
      trace_.gPrvAutoAngle = g->twirlAngle;
      break;
    case kCraftScale:
      if (!far) return kNoErr;
      err = trace_.append({{{static_cast<AIReal>(g->scaleAmount), 0}, {}, 0}});
      break;
    default:
      if (!far) return kNoErr;
      err = trace_.append({{current, {}, 0}});
  }
  if (!err) trace_.gPrvEndPoint = current;
  return err;
}

AIErr BrushDrag::drag(AIToolMessage* message, int16_t transform, AIReal& radius, const BrushPaths& paths,
                      const BrushTrace* trace) {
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
    if (AIErr err = disposeAreaOval(&g->feedbackArt)) return err;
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
  // Only kind 0 is sampled while dragging; the other kinds compute their entries in movePoints.
  // This comes before the driver and the update of lastPoint, since a step move's entry stores
  // both ends of the step.
  if (tool_.moves && trace && trace->trace_f && trace->traceKind == 0)
    if (AIErr err = sample(transform, *trace)) {
      // The driver has not run, so the next clearPreviousStep is to dispose the oval just drawn
      // instead of undoing.
      if (tool_.stepsFromScratch) g->first_f = 1;
      selection_.freeBuffers();
      return err;
    }

  bool transformed = false;
  const AIErr stepErr = paths(selection_, &transformed);
  const AIErr err = selection_.endStep(stepErr, transformed);
  g->lastPoint = g->currentPoint;
  if (tool_.stepsFromScratch && !transformed) g->first_f = 1;
  return err;
}

AIErr BrushDrag::mouseUp(AIToolMessage* message, const TraceRun& traceRun) {
  const int32_t modifiers = message->event.modifiers;
  const bool option = modifiers & kToolModifierOption;
  int16_t cursor = option ? kResizeCursor : tool_.idleCursor;
  if (tool_.addsPoints && option && (modifiers & kToolModifierShift)) cursor = kAddPointCursor;
  // Each drag step resets this flag first, so it tells only whether the last step was a resize.
  const bool resized = g->areaResized_f;
  // The discard comes first: also a drag back to its start is discarded.
  const bool discarded = modifiers & kToolModifierDiscard;
  AIErr result = kNoErr;
  if (resized || discarded) {
    // The undo takes the oval away.
    g->feedbackArt = nullptr;
    result = sAIUndo->UndoChanges();
  } else {
    result = disposeAreaOval(&g->feedbackArt);
  }
  // A tool that moves also needs a step that left first_f at 0 and a last point away from the down
  // point; Roughening needs neither.
  const bool traced = traceRun && !resized && !discarded && g->segmentBuffer &&
                      (!tool_.moves || (!g->first_f && cursor != kAddPointCursor &&
                                        !near(g->currentPoint, g->downPoint, kReleaseSlack)));
  // Otherwise the last step is kept, also beside the down point, unless the
  // user asks for trace copies.
  if (!result && traced) result = askAndTrace(traceRun, modifiers);
  reportResizedArea();
  // Reached after errors as well, and only after the trace, which still needs the selection and
  // the entries.
  selection_.endOperation();
  trace_.release();
  showCursor(cursor);
  return result;
}

AIErr BrushDrag::movePoints(int16_t transform, const TraceKind& kind, double traceStep, AIRealPoint cursor) {
  if (kind.free) {
    if (!trace_.exists()) return kNoErr;
    AIRealPoint &current = g->currentPoint, &last = g->lastPoint;
    current = cursor;
    const int32_t count = trace_.gTraceCount;
    // For scale and twirl, point.h holds the amount reached at that sample, not a coordinate.
    const double before = count > 0 ? trace_[count - 1].point.h : 0;
    switch (transform) {
      case kCraftStepMove:
        return trace_.append({{current, last, 1}});
      case kCraftScale:
        // Counts from the cursor of the last sample, as before already holds everything up to it:
        // 0.5 stored and 10 more points up at 0.025 give 0.75.
        last = trace_.gPrvEndPoint;
        g->scaleAmount = before + (current.v - last.v) * tool_.scaleStep;
        return trace_.append({{{static_cast<AIReal>(g->scaleAmount), 0}, {}, 0}});
      case kCraftTwirl:
        last = trace_.gPrvEndPoint;
        g->twirlAngle = before + sweptAngle(g->areaCenter, last, current);
        return trace_.append({{{static_cast<AIReal>(g->twirlAngle), 0}, {}, 0}});
      default:
        return trace_.append({{current, {}, 0}});
    }
  }
  // Both ends are stored, so n = 4 makes 5 entries. At a fraction of 0.5, a drag from h 100 to 140
  // gives 120. Each entry has the down point as its previous one, so a move is measured from the
  // start and not from the entry before.
  const int32_t n = traceStepCount(traceStep);
  if (AIErr err = trace_.makeRoom(n + 1)) return err;
  const AIRealPoint down = g->downPoint, current = g->currentPoint;
  for (int32_t k = 0; k <= n; ++k) {
    const double f = traceFraction(kind.profile, k, n);
    BrushTraceEntry e{{static_cast<AIReal>(down.h + (current.h - down.h) * f),
                       static_cast<AIReal>(down.v + (current.v - down.v) * f)},
                      down,
                      1};
    if (transform == kCraftScale) e.point = {static_cast<AIReal>(g->scaleAmount * f), 0};
    if (transform == kCraftTwirl) e.point = {static_cast<AIReal>(g->twirlAngle * f), 0};
    if (AIErr err = trace_.append({e})) return err;
  }
  return kNoErr;
}

AIErr BrushDrag::traceMoves(int16_t transform, const BrushTrace& trace, AIRealPoint cursor, const BrushCopy& copy,
                            bool command) {
  const TraceKind kind = readTraceKind(trace.traceKind, 1);
  if (AIErr err = movePoints(transform, kind, trace.traceStep, cursor)) return err;
  // movePoints has read both amounts by now. From here on, load sets only the one that the
  // transform uses, and the other stays 0.
  g->scaleAmount = g->twirlAngle = 0;
  TracePlan plan;
  plan.count = trace_.gTraceCount;
  // A profile's entry for k = 0 is passed over, while a free trace uses its first sample.
  plan.first = kind.free ? 0 : 1;
  plan.returnPass = kind.returnPass;
  // Free step moves store the way from one point to the next, so each copy has to build on the one
  // before; the other entries hold totals.
  plan.chains = kind.free && transform == kCraftStepMove;
  TraceDriver copies;
  // Puts entry k into the same fields of g that a drag step fills, so the driver runs on a copy as
  // it does on the preview.
  copies.load = [this, transform](int32_t k) {
    const BrushTraceEntry& e = trace_[k];
    if (transform == kCraftScale)
      g->scaleAmount = e.point.h;
    else if (transform == kCraftTwirl)
      g->twirlAngle = e.point.h;
    else
      g->currentPoint = e.point;
    if (transform == kCraftStepMove) g->lastPoint = e.previous;
  };
  copies.stays = [this](int32_t k) { return trace_[k].flag != 0; };
  // Holds copy by reference, so the driver must not be kept beyond this call.
  copies.transform = [this, &copy](AIArtHandle art, bool grouped) { return copy(selection_, art, grouped); };
  return makeTraceCopies(plan, copies, selection_.gCount, command);
}

void BrushDrag::endOperation() {
  trace_.release();
  selection_.endOperation();
}
