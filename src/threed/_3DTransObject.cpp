/*
 * Wraps the selection in a live 3D object, regenerates its drawing, releases or expands it, and
 * serves the rotate tool's drag. The source art stays in a tagged work group in the edit art, and
 * transforms run on converted copies, so a regeneration starts from the untouched source.
 * Parameters travel from g3DTGpp into the object's data, and update3DTrans reads them back from
 * there. A drag calls startInner3DTrans, then doInner3DTrans for its moves, then endInner3DTrans;
 * the three share currentPGArtHandle, g3DTGpp and the paths table.
 */
#include "_3DTransObject.h"

#include "AIArtConverter.h"
#include "AIArtTag.h"
#include "AIPathStyle.h"
#include "AIUndo.h"
#include "AIUser.h"
#include "_3DTDerived.h"
#include "_3DTFilterBlock.h"
#include "_3DTransform.h"
#include "core/ArtChildren.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/ListedInside.h"
#include "core/LiveObjectData.h"
#include "core/LiveObjectRelease.h"
#include "core/SelectedArtList.h"
#include "livegroups/common/DescendantScan.h"
#include "livegroups/common/FiniteExtents.h"
#include "livegroups/common/LiveEffectObjects.h"
#include "livegroups/common/SelectedLiveObjects.h"
#include "livegroups/common/WorkBound.h"

// Set only when startInner3DTrans ends without error and with paths in the table; the other two
// drag steps do nothing while it is null.
AIArtHandle currentPGArtHandle = nullptr;

namespace {

AIPluginGroupHandle liveClass() { return g->pgHandles[kPG3DPath]; }

// A host error counts as no, so the art is then judged like an ordinary object.
bool isLayerGroup(AIArtHandle art) {
  int16_t type = kUnknownArt;
  ASBoolean layerGroup = false;
  if (sAIArt->GetArtType(art, &type) || type != kGroupArt) return false;
  return !sAIArt->IsArtLayerGroup(art, &layerGroup) && layerGroup;
}

// Looks through a selected container's descendants; on 0 the walk's index
// moves past the entries listed inside it.
[[nodiscard]] AIErr skipChildren(AIArtHandle container, int32_t* index, const SelectedArtList& list) {
  // The scan comes first: when it answers an error, the index has not moved.
  if (AIErr err = scanDescendants(liveClass(), false, container)) return err;
  return skipListedInside(container, *list.handles, list.count, *index);
}

// If tagging fails the new group already exists; the undo in apply3DTrans removes it.
[[nodiscard]] AIErr newWorkGroup(AIArtHandle into, AIArtHandle* group) {
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, into, group)) return err;
  return sAIArtTag->SetTag(*group, kWorkGroupTagName, "string", kWorkGroupTagValue);
}

// pass leaves the object where it is, move takes it into the work group, refuse cancels the whole
// apply.
enum class Verdict { pass, move, refuse };

[[nodiscard]] AIErr judge(AIArtHandle art, int32_t* index, const SelectedArtList& list, Verdict& verdict) {
  verdict = Verdict::pass;
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  switch (type) {
    case kGroupArt:
    case kCompoundPathArt: {
      // A layer's group stays in place and the index does not move, so entries listed inside it
      // are judged one by one.
      if (isLayerGroup(art) || !sAIArt->ValidArt(art, false)) return kNoErr;
      const AIErr found = skipChildren(art, index, list);
      // Another effect's object inside becomes a verdict rather than an error, so that
      // moveEligible can show its alert; other errors go up unchanged.
      if (found == kOtherLiveObjectInside) verdict = Verdict::refuse;
      if (found == kNoErr) verdict = Verdict::move;
      return found == kOtherLiveObjectInside ? kNoErr : found;
    }
    case kPathArt: {
      AIPathStyle style{};
      if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
      // Clipping paths stay where they are.
      if (!style.clip) verdict = Verdict::move;
      return kNoErr;
    }
    case kTextFrameArt:
      verdict = Verdict::move;
      return kNoErr;
    case kPluginArt: {
      AIPluginGroupHandle entry = nullptr;
      if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(art, &entry)) return err;
      // A live 3D path met here is passed over, not nested in the new one; any other plug-in
      // object refuses the apply.
      if (entry != liveClass()) verdict = Verdict::refuse;
      return kNoErr;
    }
    default:
      return kNoErr;
  }
}

// The objects moved into the work group; false when the apply is to be undone.
[[nodiscard]] AIErr moveEligible(const SelectedArtList& list, int32_t first, AIArtHandle workGroup, int32_t* moved) {
  for (int32_t k = first; k < list.count; ++k) {
    // Taken before judge, which may move k past the entries inside a container; those travel with
    // their container and must not be moved out of it.
    AIArtHandle art = list[k];
    Verdict verdict = Verdict::pass;
    if (AIErr err = judge(art, &k, list, verdict)) return err;
    if (verdict == Verdict::refuse) {
      qvr::show_message(kOtherLiveEffectAlert);
      return kCanceledErr;
    }
    if (verdict == Verdict::pass) continue;
    // Placing at the bottom keeps the objects in list order, the first one on top.
    if (AIErr err = sAIArt->ReorderArt(art, kPlaceInsideOnBottom, workGroup)) return err;
    ++*moved;
  }
  return kNoErr;
}

[[nodiscard]] AIErr wrapWorkGroup(AIArtHandle workGroup) {
  AIArtHandle object = nullptr;
  // Made directly above the work group, so the object takes over its place in the stacking order.
  if (AIErr err = sAIArt->NewArt(kPluginArt, kPlaceAbove, workGroup, &object)) return err;
  if (AIErr err = sAIPluginGroup->UseAIPluginGroup(object, liveClass())) return err;
  g->pgObjectIndex = kPG3DPath;
  if (AIErr err = setPluginArtData(object, g3DTGpp)) return err;
  // Locked and unlocked again: the work group ends unlocked whatever its state was.
  if (AIErr err = sAIArt->SetArtUserAttr(workGroup, kArtLocked, kArtLocked)) return err;
  if (AIErr err = sAIArt->SetArtUserAttr(workGroup, kArtLocked, 0)) return err;
  AIArtHandle edit = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(object, &edit)) return err;
  return sAIArt->ReorderArt(workGroup, kPlaceInsideOnBottom, edit);
}

// A converted copy of the object's work group, placed by paintOrder and prep.
[[nodiscard]] AIErr copyWorkGroup(ArtObject* object, int16_t paintOrder, AIArtHandle prep, AIArtHandle* copy) {
  AIArtHandle edit = nullptr, workGroup = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(object, &edit)) return err;
  if (AIErr err = sAIArt->GetArtFirstChild(edit, &workGroup)) return err;
  // An edit art without a work group has nothing to copy.
  if (!workGroup) return kNoSelectionErr;
  if (AIErr err = checkWorkBound(1, workGroup)) return err;
  if (AIErr err = sAIArt->DuplicateArt(workGroup, paintOrder, prep, copy)) return err;
  // The converter gets the handle's address, so only *copy is used from here on. After a failure
  // here *copy may still name art that the caller has to remove.
  if (AIErr err = sAIArtConverter->ConvertToOutlines(copy)) return err;
  // A work group whose extents pass the largest real is not transformed (FiniteExtents.h).
  return checkSourceExtents(*copy);
}

// What an expand keeps is plain art: the transformed copy of the work group
// loses the tag by which a release would unwrap it.
[[nodiscard]] AIErr untagGeneratedCopies(ArtObject* object) {
  AIArtHandle result = nullptr, generated = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtResultArt(object, &result)) return err;
  // An empty result art has nothing to untag and counts as success.
  if (AIErr err = sAIArt->GetArtFirstChild(result, &generated); err || !generated) return err;
  return forEachChild(generated, [](AIArtHandle copy) {
    const AIErr err = sAIArtTag->RemoveTag(copy, kWorkGroupTagName);
    return err == kTagNotFoundErr ? kNoErr : err;
  });
}

[[nodiscard]] AIErr expand3DTrans(ArtObject* object) {
  // Must precede expandLensObject, because the copies are reached through the object's result art.
  if (AIErr err = untagGeneratedCopies(object)) return err;
  return expandLensObject(object);
}

}  // namespace

AIErr start3DTransObject(ArtObject** group, _3DTFilterParams*) {
  *group = nullptr;
  return kNoErr;
}

AIErr finish3DTransObject(ArtObject** group, _3DTFilterParams*) {
  *group = nullptr;
  return kNoErr;
}

AIErr apply3DTrans() {
  SelectedArtList list;
  // Fewer than two entries leave nothing to wrap, as the first entry is never moved itself.
  if (AIErr err = list.fetch(); err || list.count < 2) return err;
  AIArtHandle workGroup = nullptr;
  if (AIErr err = start3DTransObject(&workGroup, g3DTGpp)) return err;
  // Finds the innermost leading layer group as the place for the work group. With entries 0, layer
  // group, path, first becomes 2 and the group is made inside entry 1.
  int32_t first = 1;
  while (first < list.count && isLayerGroup(list[first])) ++first;
  int32_t moved = 0;
  AIErr err = first < list.count ? newWorkGroup(list[first - 1], &workGroup) : kNoErr;
  if (!err && workGroup) err = moveEligible(list, first, workGroup, &moved);
  if (!err && moved > 0) err = wrapWorkGroup(workGroup);
  // Also undoes when nothing was moved, since an empty work group may have been made by then.
  if (err || moved == 0) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
  if (AIErr finished = finish3DTransObject(&workGroup, g3DTGpp); !err) err = finished;
  // A refusal was already explained by its alert, so it is no error to the caller.
  return err == kCanceledErr ? kNoErr : err;
}

AIErr release3DTrans(int mode, unsigned char* released) {
  if (released) *released = 0;
  return forEachSelectedLiveObject(liveClass(), [mode, released](AIArtHandle object) {
    if (AIErr err = mode == 1 ? expand3DTrans(object) : releaseLensObject(object, true)) return err;
    // Set after a success, so it stays 1 even if a later object fails.
    if (released) *released = 1;
    return kNoErr;
  });
}

AIErr liveUpdate3DTrans(unsigned char mode) {
  return forEachSelectedLiveObject(liveClass(), [mode](AIArtHandle object) {
    g->pgObjectIndex = kPG3DPath;
    if (mode == 1) return startInner3DTrans(object);
    if (AIErr err = setPluginArtData(object, g3DTGpp)) return err;
    return sAIUser->AppIdle();
  });
}

AIErr update3DTrans(ArtObject* object) {
  if (g->annotatorActive_f) return kNoErr;
  _3DTFilterParams local{};
  // Defaults go in first because getPresetBlockData_3DTFilter leaves the field of a missing tag as
  // it finds it.
  initParms(&local, k3DSimpleRotation);
  g->pgObjectIndex = kPG3DPath;
  if (AIErr err = getPluginArtData(object, &local, 0)) return err;
  setInnerParms(&local);
  AIArtHandle result = nullptr, generated = nullptr, copy = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtResultArt(object, &result)) return err;
  // Emptied before the new group is made, so the result holds one generated group, the first child
  // that untagGeneratedCopies looks for.
  if (AIErr err = emptyResultArt(result)) return err;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, result, &generated)) return err;
  AIErr err = copyWorkGroup(object, kPlaceInsideOnBottom, generated, &copy);
  if (!err) err = go_3DTransform(copy, &local);
  // A regeneration that fails leaves no untransformed copy behind.
  if (err) ignoreError(emptyResultArt(result), DropReason::cleanupAfterFirstError);
  return err;
}

AIErr startInner3DTrans(ArtObject* object) {
  // Cleared before anything can fail, so an early return leaves no object to drag.
  currentPGArtHandle = nullptr;
  if (!object) return kNoErr;
  if (AIErr err = getPluginArtData(object, g3DTGpp, 0)) return err;
  setInnerParms(g3DTGpp);
  AIArtHandle copy = nullptr;
  PI* table = &g->pathsInfo;
  releasePathsInfo(table);
  // A temporary copy above all other art; it only serves to fill the paths table.
  AIErr err = copyWorkGroup(object, kPlaceAboveAll, nullptr, &copy);
  if (!err) err = pre_3DTransform(copy, g3DTGpp);
  // Disposed of after a failure too, as copyWorkGroup can fail with the copy already made. The
  // first error is the one answered.
  if (copy) {
    const AIErr disposal = sAIArt->DisposeArt(copy);
    if (!err) err = disposal;
  }
  // Paths that are one point give no table: nothing to turn.
  if (!err && table->pathCount > 0) currentPGArtHandle = object;
  return err;
}

AIErr doInner3DTrans() {
  if (!currentPGArtHandle) return kNoErr;
  return doTransform(g3DTGpp, &g->pathsInfo, g3DTGpp->whatEffect);
}

AIErr endInner3DTrans() {
  if (!currentPGArtHandle) return kNoErr;
  g->pgObjectIndex = kPG3DPath;
  // Stored before regenerating, because update3DTrans reads the object's data and not g3DTGpp.
  const AIErr stored = setPluginArtData(currentPGArtHandle, g3DTGpp);
  releasePathsInfo(&g->pathsInfo);
  // A rotation that cannot be stored is taken back whole: the object keeps
  // the text and the drawing it had.
  if (stored) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
  if (stored) return stored;
  return update3DTrans(currentPGArtHandle);
}
