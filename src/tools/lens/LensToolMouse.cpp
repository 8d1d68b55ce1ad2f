#include "LensToolMouse.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "AIUndo.h"
#include "LensDrivers.h"
#include "LensToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/common/AreaDrag.h"
#include "tools/common/AreaOval.h"
#include "tools/common/PreviewDrag.h"

namespace {

PreviewDrag lensDrag;

// The lens area with the cursor at its lower right corner.
AIRealPoint centreBesideCursor(AIRealPoint cursor, AIRealPoint size) {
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
      c.v = cursor.v + width / 2;
    } else {
      width = height;
      c.h = cursor.h - height / 2;
    }
  }
  r.areaSize = {std::clamp(width, AIReal(kLensAreaSizeRange.min), AIReal(kLensAreaSizeRange.max)),
                std::clamp(height, AIReal(kLensAreaSizeRange.min), AIReal(kLensAreaSizeRange.max))};
  g->optionDrag_f = 1;
  g->annotatorActive_f = 1;
}

bool isTopLevel(AIArtHandle art, AIArtHandle first, AIErr* err) {
  AIArtHandle parent = nullptr;
  *err = sAIArt->GetArtParent(art, &parent);
  return parent == first;
}

// The optical kind scales each path as a whole about a reference point: its
// own centre, or with group_f that of the top-level container it lies in.
AIErr scaleObjects(const LensToolParams& r, bool* transformed) {
  AIArtHandle* arts = *g->matchingArts;
  constexpr PathWrite whole = {true, true};
  AIRealPoint containerReference{};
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
    err = lensDrag.runOnPath(
        arts[i],
        [&](std::span<AIPathSegment> source, bool) {
          return transformPath_ForOpt_LnT(source, &reference, r.transform, r.opticalAmount, r.areaSize);
        },
        transformed, whole);
    if (err) return err;
  }
  return kNoErr;
}

AIErr transformSelection(const LensToolParams& r, bool* transformed) {
  if (r.transform == kLensOptical) return scaleObjects(r, transformed);
  return lensDrag.runOnPaths(
      [&r](std::span<AIPathSegment> source, bool closed) {
        return transformPath_LnT(source, closed, r.transform, r.fishEyeAmount, r.lupeAmount, r.twirlAmount,
                                 r.twirlCycle, r.areaSize);
      },
      transformed);
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr lensTool_mDown(AIToolMessage* message) {
  if (!gLnTpp) return kNoErr;
  g->optionDrag_f = 0;
  // Also with nothing selected: mouse-up must not read an earlier operation.
  lensDrag.startOperation(message);
  if (AIErr err = lensDrag.gatherSelection()) return err;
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
  if (isNeutralLens_LnT(r.transform, r.fishEyeAmount, r.lupeAmount, r.twirlAmount)) {
    lensDrag.freeBuffers();
    return kNoErr;
  }
  bool transformed = false;
  const AIErr err = transformSelection(r, &transformed);
  return lensDrag.endStep(err, transformed);
}

// No 1-point test: a release beside the down point keeps the preview too.
// Trace copies are not made: with trace on, the last step stays as well.
AIErr lensTool_mUp(AIToolMessage* message) {
  disposeAreaOval(&g->feedbackArt);
  AIErr result = kNoErr;
  if (g->matchingArts && !g->first_f && g->segmentBuffer && (message->event.modifiers & kToolModifierDiscard))
    result = sAIUndo->UndoChanges();
  lensDrag.endOperation();
  g->lastPoint = g->currentPoint;
  reportResizedArea();
  return result;
}
