#include "AIUser.h"
#include "LiveEffectObjects.h"
#include "ScratchRecord.h"
#include "core/KALDORIX4Globals.h"
#include "core/LiveObjectRelease.h"
#include "core/SelectedArtList.h"

namespace {

// Calls each with every selected live object of the effect; the first error
// ends the walk.
template <class Each>
AIErr forEachSelectedObject(const LiveEffect& effect, Each each) {
  SelectedArtList list;
  if (AIErr err = list.fetch()) return err;
  for (int32_t k = 1; k < list.count; ++k) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(list[k], &type)) return err;
    if (type != kPluginArt) continue;
    AIPluginGroupHandle entry = nullptr;
    if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(list[k], &entry)) return err;
    if (entry != g->pgHandles[effect.index]) continue;
    if (AIErr err = each(list[k])) return err;
  }
  return kNoErr;
}

}  // namespace

AIErr releaseLiveEffect(const LiveEffect& effect, int flag) {
  return forEachSelectedObject(effect, [flag](AIArtHandle object) {
    return flag == 1 ? expandLensObject(object) : releaseLensObject(object, false);
  });
}

AIErr liveUpdateLiveEffect(const LiveEffect& effect) {
  ScratchRecord scratch(effect.recordSize);
  return forEachSelectedObject(effect, [&](AIArtHandle object) {
    if (AIErr err = setLiveObjectData(effect, object, scratch.get())) return err;
    return sAIUser->AppIdle();
  });
}
