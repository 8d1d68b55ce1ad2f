#include "AIUndo.h"
#include "AIUser.h"
#include "LiveEffectObjects.h"
#include "ScratchRecord.h"
#include "SelectedLiveObjects.h"
#include "core/KALDORIX4Globals.h"
#include "core/LiveObjectRelease.h"

namespace {

template <class Each>
[[nodiscard]] AIErr forEachSelectedObject(const LiveEffect& effect, Each each) {
  return forEachSelectedLiveObject(g->pgHandles[effect.index], each);
}

}  // namespace

AIErr releaseLiveEffect(const LiveEffect& effect, int flag) {
  const AIErr err = forEachSelectedObject(effect, [flag](AIArtHandle object) {
    return flag == 1 ? expandLensObject(object) : releaseLensObject(object, false);
  });
  // A release or expand that fails part-way is taken back whole: no object
  // is left half released, nor locked by the toggle that unlocks it.
  if (err) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
  return err;
}

AIErr liveUpdateLiveEffect(const LiveEffect& effect) {
  ScratchRecord scratch(effect.recordSize);
  return forEachSelectedObject(effect, [&](AIArtHandle object) {
    if (AIErr err = setLiveObjectData(effect, object, scratch.get())) return err;
    return sAIUser->AppIdle();
  });
}
