/*
 * Walks the leaves below a container and ends the walk with an error code at the first find, so
 * when both kinds are present, the one met first decides the answer.
 */
#include "DescendantScan.h"

#include "core/ArtChildren.h"
#include "framework/Suites.h"

AIErr scanDescendants(AIPluginGroupHandle own, bool findOldText, AIArtHandle container) {
  return forEachLeafBelow(container, [&](AIArtHandle leaf, int16_t type) {
    if (type == kTextArt && findOldText) return kOldTextInside;
    if (type != kPluginArt) return AIErr(kNoErr);
    AIPluginGroupHandle entry = nullptr;
    if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(leaf, &entry)) return err;
    return entry != own ? kOtherLiveObjectInside : AIErr(kNoErr);
  });
}
