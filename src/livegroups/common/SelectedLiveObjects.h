// The selected live objects of one class, walked from the selection list's
// second entry.
#pragma once
#include "AIPluginGroup.h"
#include "core/SelectedArtList.h"

// Calls each with every selected plug-in object of the class; the first error
// ends the walk.
template <class Each>
[[nodiscard]] AIErr forEachSelectedLiveObject(AIPluginGroupHandle liveClass, Each each) {
  SelectedArtList list;
  if (AIErr err = list.fetch()) return err;
  for (int32_t k = 1; k < list.count; ++k) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(list[k], &type)) return err;
    if (type != kPluginArt) continue;
    AIPluginGroupHandle entry = nullptr;
    if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(list[k], &entry)) return err;
    if (entry != liveClass) continue;
    if (AIErr err = each(list[k])) return err;
  }
  return kNoErr;
}
