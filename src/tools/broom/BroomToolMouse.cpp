#include "BroomToolMouse.h"

#include "AIErrors.h"
#include "BroomDrivers.h"
#include "BroomToolParams.h"
#include "core/ArtChildren.h"
#include "core/KALDORIX4Globals.h"
#include "core/ListedInside.h"
#include "framework/Suites.h"
#include "tools/common/AreaDrag.h"
#include "tools/common/BrushDrag.h"

namespace {

constexpr BrushTool kBroom = {16068, 16068, false, true, 0.025, true};

BrushDrag broomDrag(kBroom);

// Whole paths, each written as it was moved; the selection is left alone.
constexpr PathWrite kWholePath = {true, false};

[[nodiscard]] AIErr moveWith(PreviewDrag& selection, AIArtHandle path, AIRealPoint reference, bool* transformed) {
  return selection.runOnPath(
      path, [reference](std::span<AIPathSegment> source, bool) { return transformPath_BmT(source, reference); },
      transformed, kWholePath);
}

[[nodiscard]] AIErr moveOnItsOwn(PreviewDrag& selection, AIArtHandle path, bool* transformed) {
  AIRealPoint reference;
  if (AIErr err = referencePoint(path, &reference)) return err;
  return moveWith(selection, path, reference, transformed);
}

// Every path inside container, depth first, with the container's reference.
[[nodiscard]] AIErr moveInside(PreviewDrag& selection, AIArtHandle container, AIRealPoint reference, bool* transformed) {
  return forEachLeafBelow(container, [&](AIArtHandle leaf, int16_t type) {
    return type == kPathArt ? moveWith(selection, leaf, reference, transformed) : kNoErr;
  });
}

bool isFullySelected(AIArtHandle art, AIErr* err) {
  int32_t attr = 0;
  *err = sAIArt->GetArtUserAttr(art, kArtSelected | kArtFullySelected, &attr);
  return !*err && (attr & kArtFullySelected);
}

// From entry 1 on (entry 0 is the layer of the first selected object): paths
// on their own; with group_f a fully selected group or compound path moves as
// one, and the entries inside it are not visited again.
[[nodiscard]] AIErr moveSelection(PreviewDrag& selection, bool* transformed) {
  const uint8_t asGroups = gBmTpp->group_f;
  AIArtHandle* arts = *g->matchingArts;
  for (int32_t i = 1; i < selection.gCount; ++i) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(arts[i], &type)) return err;
    AIErr err = kNoErr;
    if (type == kPathArt) {
      err = moveOnItsOwn(selection, arts[i], transformed);
    } else if (asGroups && (type == kGroupArt || type == kCompoundPathArt) && isFullySelected(arts[i], &err)) {
      const AIArtHandle group = arts[i];
      AIRealPoint reference;
      if (!(err = referencePoint(group, &reference))) err = moveInside(selection, group, reference, transformed);
      if (!err) err = skipListedInside(group, arts, selection.gCount, i);
    }
    if (err) return err;
  }
  return kNoErr;
}

BrushTrace traceOf(const BroomToolParams& r) {
  return {r.trace_f, r.traceKind, r.traceLeave, r.traceLeaveAngle, r.traceStep};
}

// Each selected path of the copy moves about its own centre, or with group_f
// about that of the top-level group it lies in.
AIErr transformCopy(PreviewDrag& selection, AIArtHandle copy, bool grouped) {
  return createOptTransformPaths(copy, grouped, gBmTpp->group_f, [&selection](AIArtHandle path, AIRealPoint reference) {
    bool transformed = false;
    return moveWith(selection, path, reference, &transformed);
  });
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr broomTool_mDown(AIToolMessage* message) { return gBmTpp ? broomDrag.mouseDown(message, gBmTpp->radius) : kNoErr; }

AIErr broomTool_mDrag(AIToolMessage* message) {
  if (!gBmTpp) return kNoErr;
  const BrushTrace trace = traceOf(*gBmTpp);
  return broomDrag.drag(message, gBmTpp->transform, gBmTpp->radius, moveSelection, &trace);
}

AIErr broomTool_mUp(AIToolMessage* message) {
  if (!gBmTpp || !gBmTpp->trace_f) return broomDrag.mouseUp(message);
  const AIRealPoint cursor = message->cursor;
  return broomDrag.mouseUp(message, [cursor](bool command) {
    return broomDrag.traceMoves(gBmTpp->transform, traceOf(*gBmTpp), cursor, transformCopy, command);
  });
}

void broomTool_end() {
  broomDrag.endOperation();
}
