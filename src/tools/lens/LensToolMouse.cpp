/*
 * Runs a drag of the Lens tool. Mouse-down gathers the selection and places the area; a drag step
 * clears the last one, moves or resizes the area, draws its oval and transforms the selection;
 * mouse-up discards the preview, keeps it, or has traceLens make copies. lensDrag and lensTrace
 * live across these calls, and the area's centre is passed on in g->areaCenter, which must be set
 * before a transformation. The optical kind scales whole paths about a reference point, while the
 * others send the paths through a driver.
 */
#include "LensToolMouse.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AIErrors.h"
#include "AIUndo.h"
#include "LensAreaDriver.h"
#include "LensDrivers.h"
#include "LensToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/common/AreaDrag.h"
#include "tools/common/AreaOval.h"
#include "tools/common/PreviewDrag.h"
#include "tools/common/TraceBuffer.h"
#include "tools/common/TraceCopies.h"

namespace {

PreviewDrag lensDrag;
TraceBuffer<LensTraceEntry> lensTrace;

// The lens area with the cursor at its lower right corner.
AIRealPoint centreBesideCursor(AIRealPoint cursor, AIRealPoint size) {
  // Vertical values grow upwards: a cursor at (100, 200) with a 40 by 20 area puts the centre at
  // (80, 210).
  return {cursor.h - size.h / 2, cursor.v + size.v / 2};
}

void drawLensOval(const LensToolParams& r) {
  drawAreaOval(&g->feedbackArt, g->areaCenter, r.areaSize.h / 2, r.areaSize.v / 2);
}

// Option: the cursor lies on the border of an area around a fixed centre;
// with Shift as well the area is square on its larger side.
void resizeArea(LensToolParams& r, AIRealPoint cursor, bool square) {
  AIRealPoint& c = g->areaCenter;
  AIReal width = 2 * std::abs(c.h - cursor.h), height = 2 * std::abs(c.v - cursor.v);
  if (square) {
    if (width > height) {
      height = width;
      // Centre (0, 0) and cursor (30, -10) give 60 by 20; the square takes 60, and the centre
      // rises to v = 20, which leaves the cursor on its lower right corner.
      c.v = cursor.v + width / 2;
    } else {
      width = height;
      c.h = cursor.h - height / 2;
    }
  }
  // The lower limit of 1 also keeps a cursor level with the centre from giving a lens without
  // width or height, in which no point would move.
  r.areaSize = {std::clamp(width, AIReal(kLensAreaSizeRange.min), AIReal(kLensAreaSizeRange.max)),
                std::clamp(height, AIReal(kLensAreaSizeRange.min), AIReal(kLensAreaSizeRange.max))};
  g->optionDrag_f = 1;
  g->annotatorActive_f = 1;
}

// Top level means lying directly in the first art of the matched list. The answer counts only when
// err is clear, so the caller tests err before using it.
bool isTopLevel(AIArtHandle art, AIArtHandle first, AIErr* err) {
  AIArtHandle parent = nullptr;
  *err = sAIArt->GetArtParent(art, &parent);
  return parent == first;
}

// Whole paths scaled about a reference point, each written as it was scaled.
constexpr PathWrite kWholePath = {true, true};

[[nodiscard]] AIErr scalePath(const LensToolParams& r, AIArtHandle path, AIRealPoint reference, bool* transformed) {
  return lensDrag.runOnPath(
      path,
      [&](std::span<AIPathSegment> source, bool) {
        return transformPath_ForOpt_LnT(source, &reference, r.transform, r.opticalAmount, r.areaSize);
      },
      transformed, kWholePath);
}

// The optical kind scales each path as a whole about a reference point: its
// own centre, or with group_f that of the top-level container it lies in.
[[nodiscard]] AIErr scaleObjects(const LensToolParams& r, bool* transformed) {
  AIArtHandle* arts = *g->matchingArts;
  AIRealPoint containerReference{};
  // The reference of a container is carried on to the nested paths after it, so the list must name
  // a container before its contents. In the order group, two paths inside it, free path, the first
  // two paths share the group's centre and the last takes its own.
  bool haveContainer = false;
  for (int32_t i = 0; i < lensDrag.gCount; ++i) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(arts[i], &type)) return err;
    AIErr err = kNoErr;
    const bool topLevel = isTopLevel(arts[i], arts[0], &err);
    if (err) return err;
    const bool container = type == kGroupArt || type == kCompoundPathArt || type == kPluginArt;
    if (r.group_f && topLevel && container) {
      if ((err = referencePoint(arts[i], &containerReference))) return err;
      haveContainer = true;
      continue;
    }
    if (type != kPathArt) continue;
    AIRealPoint reference;
    if (r.group_f && !topLevel && haveContainer)
      reference = containerReference;
    else if ((err = referencePoint(arts[i], &reference)))
      return err;
    if ((err = scalePath(r, arts[i], reference, transformed))) return err;
  }
  return kNoErr;
}

// Kinds 0 to 2 through their driver.
template <class Route>
[[nodiscard]] AIErr withDistortion(const LensToolParams& r, Route&& route) {
  return transformPath_LnT(std::forward<Route>(route), r.transform, r.fishEyeAmount, r.lupeAmount, r.twirlAmount,
                           r.twirlCycle, r.areaSize);
}

[[nodiscard]] AIErr distortSelection(const LensToolParams& r, bool* transformed) {
  return withDistortion(r,
                        [transformed](const AreaDriver& driver) { return lensDrag.runOnPaths(driver, transformed); });
}

[[nodiscard]] AIErr transformSelection(const LensToolParams& r, bool* transformed) {
  if (r.transform == kLensOptical) return scaleObjects(r, transformed);
  return distortSelection(r, transformed);
}

bool isNeutral(const LensToolParams& r) {
  return isNeutralLens_LnT(r.transform, r.fishEyeAmount, r.lupeAmount, r.twirlAmount);
}

// A free trace samples the drag point with the area size.
[[nodiscard]] AIErr sampleLens(const LensToolParams& r) {
  if (!lensTrace.isFarFromSample(g->currentPoint, r.traceLeave)) return kNoErr;
  const AIRealPoint p = g->currentPoint;
  if (AIErr err = lensTrace.append({{p.h, p.v, r.areaSize.h, r.areaSize.v}})) return err;
  lensTrace.gPrvEndPoint = p;
  return kNoErr;
}

// The lens amount of the kind grown from the neutral one by f.
LensTraceEntry interpolatedLens(const LensToolParams& r, double f) {
  // With f = 0.25 a lupe amount of 3 gives 1 + 2 * 0.25 = 1.5. The neutral value is 0 for fish-eye
  // and twirl, and 1 for lupe and optical.
  const auto grown = [f](double from, double to) { return static_cast<AIReal>(from + (to - from) * f); };
  switch (r.transform) {
    case kLensFishEye:
      return {grown(0, r.fishEyeAmount), 0, 0, 0};
    case kLensLupe:
      return {grown(1, r.lupeAmount), 0, 0, 0};
    case kLensTwirl:
      return {grown(0, r.twirlAmount), 0, 0, 0};
    default:
      // The optical amounts sit in the last two places, and loadLens takes them from there; the
      // two switches must change together.
      return {0, 0, grown(1, r.opticalAmount.h), grown(1, r.opticalAmount.v)};
  }
}

[[nodiscard]] AIErr lensTracePoints(const LensToolParams& r, const TraceKind& kind) {
  if (kind.free) {
    const AIRealPoint p = g->currentPoint;
    // The release point is added whatever its distance from the last sample, but only to a trace
    // that was begun.
    return lensTrace.exists() ? lensTrace.append({{p.h, p.v, r.areaSize.h, r.areaSize.v}}) : kNoErr;
  }
  const int32_t n = traceStepCount(r.traceStep);
  // Both ends are stored, so 4 steps make 5 entries.
  if (AIErr err = lensTrace.makeRoom(n + 1)) return err;
  for (int32_t k = 0; k <= n; ++k)
    if (AIErr err = lensTrace.append({interpolatedLens(r, traceFraction(kind.profile, k, n))})) return err;
  return kNoErr;
}

void loadLens(LensToolParams& r, const TraceKind& kind, const LensTraceEntry& e) {
  if (kind.free) {
    // Unpacks in the order sampleLens packs: the point, then the size. The centre is derived from
    // both, so it comes last.
    g->currentPoint = {e.a, e.b};
    r.areaSize = {e.c, e.d};
    g->areaCenter = centreBesideCursor(g->currentPoint, r.areaSize);
    return;
  }
  switch (r.transform) {
    case kLensFishEye:
      r.fishEyeAmount = e.a;
      break;
    case kLensLupe:
      r.lupeAmount = e.a;
      break;
    case kLensTwirl:
      r.twirlAmount = e.a;
      break;
    default:
      r.opticalAmount = {e.c, e.d};
  }
}

[[nodiscard]] AIErr transformLensCopy(const LensToolParams& r, AIArtHandle copy, bool grouped) {
  bool transformed = false;
  if (r.transform == kLensOptical)
    return createOptTransformPaths(copy, grouped, r.group_f, [&](AIArtHandle path, AIRealPoint reference) {
      return scalePath(r, path, reference, &transformed);
    });
  return withDistortion(r, [copy, &transformed](const AreaDriver& driver) {
    return createTransformPaths(copy, [&](AIArtHandle path) { return lensDrag.runOnPath(path, driver, &transformed); });
  });
}

// The copies change the record's area and amounts; they are the user's again
// afterwards, also when the trace stopped on an error.
[[nodiscard]] AIErr traceLens(bool command) {
  LensToolParams& r = *gLnTpp;
  if (isNeutral(r)) return kNoErr;
  const TraceKind kind = readTraceKind(r.traceKind, 1);
  if (AIErr err = lensTracePoints(r, kind)) return err;
  const LensToolParams saved = r;
  TracePlan plan;
  plan.count = lensTrace.gTraceCount;
  // The stepped kinds pass over entry 0, where the growth starts; a free trace begins with its
  // first sample.
  plan.first = kind.free ? 0 : 1;
  plan.returnPass = kind.returnPass;
  TraceDriver copies;
  // Writes into the live record, which transform then reads, so an entry must be loaded before its
  // copy is transformed.
  copies.load = [&](int32_t k) { loadLens(r, kind, lensTrace[k]); };
  copies.transform = [&r](AIArtHandle copy, bool grouped) { return transformLensCopy(r, copy, grouped); };
  const AIErr err = makeTraceCopies(plan, copies, lensDrag.gCount, command);
  // These are the record fields loadLens writes; one added there has to be put back here too. The
  // error waits in err until that is done.
  r.areaSize = saved.areaSize;
  r.fishEyeAmount = saved.fishEyeAmount;
  r.lupeAmount = saved.lupeAmount;
  r.twirlAmount = saved.twirlAmount;
  r.opticalAmount = saved.opticalAmount;
  return err;
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr lensTool_mDown(AIToolMessage* message) {
  if (!gLnTpp) return kNoErr;
  g->optionDrag_f = 0;
  // Also with nothing selected: mouse-up must not read an earlier operation.
  lensDrag.startOperation(message);
  lensTrace.restart(message->cursor);
  if (AIErr err = lensDrag.gatherSelection()) return err;
  // With the resize cursor the press fixes the centre itself, and the oval waits for the first
  // drag step to give it a size.
  if (g->cursorID == kResizeCursor) {
    g->areaCenter = message->cursor;
  } else {
    g->areaCenter = centreBesideCursor(message->cursor, gLnTpp->areaSize);
    drawLensOval(*gLnTpp);
  }
  return kNoErr;
}

AIErr lensTool_mDrag(AIToolMessage* message) {
  if (!gLnTpp || !g->matchingArts) {
    lensDrag.freeBuffers();
    return kNoErr;
  }
  LensToolParams& r = *gLnTpp;
  if (AIErr err = clearPreviousStep()) return err;
  g->currentPoint = message->cursor;
  const int32_t modifiers = message->event.modifiers;
  const bool option = modifiers & kToolModifierOption;
  if (option)
    resizeArea(r, message->cursor, modifiers & kToolModifierShift);
  else
    g->areaCenter = centreBesideCursor(message->cursor, r.areaSize);
  drawLensOval(r);
  g->areaResized_f = 0;
  showCursor(option ? kResizeCursor : kLensCursor);
  if (isNeutral(r)) {
    lensDrag.freeBuffers();
    return kNoErr;
  }
  // Only kind 0 needs samples while dragging; lensTracePoints works out the entries of the others
  // when the trace is made.
  if (r.trace_f && r.traceKind == 0)
    if (AIErr err = sampleLens(r)) {
      lensDrag.freeBuffers();
      return err;
    }
  bool transformed = false;
  const AIErr err = transformSelection(r, &transformed);
  return lensDrag.endStep(err, transformed);
}

// No 1-point test: a release beside the down point keeps or traces the
// preview too.
AIErr lensTool_mUp(AIToolMessage* message) {
  const int32_t modifiers = message->event.modifiers;
  const bool previewed = g->matchingArts && !g->first_f && g->segmentBuffer;
  AIErr result = kNoErr;
  if (previewed && (modifiers & kToolModifierDiscard)) {
    // The undo takes the oval away.
    g->feedbackArt = nullptr;
    result = sAIUndo->UndoChanges();
  } else if (!(result = disposeAreaOval(&g->feedbackArt)) && previewed && gLnTpp && gLnTpp->trace_f) {
    // Reached only when the oval went away without an error. traceLens still needs the count in
    // lensDrag and the samples in lensTrace, so both are released after it.
    result = askAndTrace(traceLens, modifiers);
  }
  lensDrag.endOperation();
  lensTrace.release();
  g->lastPoint = g->currentPoint;
  reportResizedArea();
  return result;
}

void lensTool_end() {
  lensTrace.release();
  lensDrag.endOperation();
}
