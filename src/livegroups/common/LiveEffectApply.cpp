/*
 * Walks the selected art and wraps each eligible object in a new plugin group that carries the
 * effect's record. ApplyWalk fetches the list, judges one entry at a time as pass, wrap or refuse,
 * and hands a wrapped one to appendPluginGroup, which builds the object and moves the source into
 * it. One scratch record and one flag for passed-over groups last through the whole walk. An error
 * ends the walk without undoing the objects already wrapped.
 */
#include "AIPathStyle.h"
#include "DescendantScan.h"
#include "LiveEffectObjects.h"
#include "ScratchRecord.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/ListedInside.h"
#include "core/SelectedArtList.h"

namespace {

[[nodiscard]] AIErr fillPluginGroup(const LiveEffect& effect, AIArtHandle object, AIArtHandle source, void* scratch) {
  if (AIErr err = sAIPluginGroup->UseAIPluginGroup(object, g->pgHandles[effect.index])) return err;
  if (AIErr err = setLiveObjectData(effect, object, scratch)) return err;
  if (effect.storeObjectExtras)
    if (AIErr err = effect.storeObjectExtras(object)) return err;
  if (effect.unlocksSource) {
    if (AIErr err = sAIArt->SetArtUserAttr(source, kArtLocked, kArtLocked)) return err;
    if (AIErr err = sAIArt->SetArtUserAttr(source, kArtLocked, 0)) return err;
  }
  AIArtHandle edit = nullptr;
  if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(object, &edit)) return err;
  // Moving the source is the last step, so when an earlier one fails the caller can dispose of the
  // object without the source inside it.
  return sAIArt->ReorderArt(source, kPlaceInsideOnBottom, edit);
}

// A new live object of the effect right above the source, the source moved
// into its edit art. One that cannot be made whole goes again: no empty live
// object is left behind.
[[nodiscard]] AIErr appendPluginGroup(const LiveEffect& effect, AIArtHandle source, void* scratch) {
  AIArtHandle object = nullptr;
  if (AIErr err = sAIArt->NewArt(kPluginArt, kPlaceAbove, source, &object)) return err;
  const AIErr err = fillPluginGroup(effect, object, source, scratch);
  if (err) ignoreError(sAIArt->DisposeArt(object), DropReason::cleanupAfterFirstError);
  return err;
}

[[nodiscard]] AIErr holdsOldText(const SelectedArtList& list, bool& found) {
  found = false;
  for (int32_t k = 1; k < list.count && !found; ++k) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(list[k], &type)) return err;
    found = type == kTextArt;
  }
  return kNoErr;
}

// pass skips the entry, wrap puts it in a new object, and refuse shows the alert and ends the
// apply.
enum class Verdict { pass, wrap, refuse };

class ApplyWalk {
 public:
  explicit ApplyWalk(const LiveEffect& effect) : effect_(effect), scratch_(effect.recordSize) {}

  [[nodiscard]] AIErr run() {
    if (AIErr err = list_.fetch()) return err;
    if (effect_.refusesOldText) {
      bool oldText = false;
      // Old text found here ends the apply with kNoErr, before anything is wrapped.
      if (AIErr err = holdsOldText(list_, oldText); err || oldText) return err;
    }
    for (int32_t k = 1; k < list_.count; ++k) {
      AIArtHandle art = list_[k];
      Verdict verdict = Verdict::pass;
      if (AIErr err = judge(art, verdict)) return err;
      if (verdict == Verdict::refuse) {
        qvr::show_message(kOtherLiveEffectAlert);
        return kNoErr;
      }
      // Entries listed inside a passed-over group are not skipped: they come up for their own
      // verdict later in the walk.
      if (verdict == Verdict::pass) continue;
      if (AIErr err = appendPluginGroup(effect_, art, scratch_.get())) return err;
      // Without this, a path inside the group just wrapped would be judged too and get a live
      // object of its own.
      if (AIErr err = skipListedInside(art, *list_.handles, list_.count, k)) return err;
    }
    return kNoErr;
  }

 private:
  // Writes verdict only to wrap or refuse; the caller's initial pass stands for whatever falls
  // through, such as art without a parent.
  [[nodiscard]] AIErr judge(AIArtHandle art, Verdict& verdict) {
    AIArtHandle parent = nullptr;
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtParent(art, &parent); err || !parent) return err;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    switch (type) {
      case kGroupArt:
      case kCompoundPathArt:
        return judgeContainer(art, type, verdict);
      case kPathArt: {
        AIPathStyle style{};
        if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
        if (!style.clip) verdict = Verdict::wrap;
        return kNoErr;
      }
      case kTextFrameArt:
        verdict = Verdict::wrap;
        return kNoErr;
      case kPluginArt: {
        AIPluginGroupHandle entry = nullptr;
        if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(art, &entry)) return err;
        if (entry != g->pgHandles[effect_.index]) verdict = Verdict::refuse;
        return kNoErr;
      }
      default:
        return kNoErr;
    }
  }

  [[nodiscard]] AIErr judgeContainer(AIArtHandle art, int16_t type, Verdict& verdict) {
    const bool group = type == kGroupArt;
    if (group || effect_.scan == GroupScan::plain) {
      ASBoolean layerGroup = false;
      if (AIErr err = sAIArt->IsArtLayerGroup(art, &layerGroup); err || layerGroup) return err;
    }
    if (!sAIArt->ValidArt(art, false)) return kNoErr;
    if (group && groupsRefused_) return kNoErr;
    const AIErr found = scanDescendants(g->pgHandles[effect_.index], effect_.scan != GroupScan::plain, art);
    if (found == kOtherLiveObjectInside) {
      verdict = Verdict::refuse;
      return kNoErr;
    }
    // A group with old text answers kNoErr and stays at pass. A compound path falls through to the
    // error return below, so the whole apply ends with kOldTextInside.
    if (found == kOldTextInside && group) {
      // Once true, the test above passes over later groups before they are scanned; compound paths
      // are still scanned.
      groupsRefused_ = effect_.scan == GroupScan::oldTextOnce;
      return kNoErr;
    }
    if (found) return found;
    verdict = Verdict::wrap;
    return kNoErr;
  }

  const LiveEffect& effect_;
  ScratchRecord scratch_;
  SelectedArtList list_;
  bool groupsRefused_ = false;
};

}  // namespace

AIErr applyLiveEffect(const LiveEffect& effect) { return ApplyWalk(effect).run(); }
