#include "DescendantScan.h"

#include "core/ArtChildren.h"

AIErr scanDescendants(AIPluginGroupHandle own, bool findOldText, AIArtHandle container) {
  return forEachChild(container, [own, findOldText](AIArtHandle child) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
    if (type == kTextArt && findOldText) return kOldTextInside;
    if (type == kGroupArt || type == kCompoundPathArt) return scanDescendants(own, findOldText, child);
    if (type != kPluginArt) return kNoErr;
    AIPluginGroupHandle entry = nullptr;
    if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(child, &entry)) return err;
    return entry == own ? kNoErr : kOtherLiveObjectInside;
  });
}

AIErr isInside(AIArtHandle art, AIArtHandle container, bool& inside) {
  inside = false;
  for (AIArtHandle parent = art; parent && !inside;) {
    if (AIErr err = sAIArt->GetArtParent(parent, &parent)) return err;
    inside = parent == container;
  }
  return kNoErr;
}
