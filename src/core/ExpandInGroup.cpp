#include "ExpandInGroup.h"

#include "AIExpand.h"
#include "framework/Suites.h"

AIErr expandObjectInGroup(ArtObject* group) {
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(group, &child)) return err;
  while (child) {
    // The next child is taken first: expanding disposes of this one.
    AIArtHandle next = nullptr;
    if (AIErr err = sAIArt->GetArtSibling(child, &next)) return err;
    int16_t type = 0;
    if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
    if (type == kPluginArt || type == kTextFrameArt || type == kSymbolArt) {
      if (AIErr err = sAIExpand->Expand(child, kExpandPluginArt | kExpandText | kExpandSymbolInstances, 1)) return err;
    } else if (type == kGroupArt) {
      if (AIErr err = expandObjectInGroup(child)) return err;
    }
    child = next;
  }
  return kNoErr;
}
