#include "DescendantScan.h"

#include <vector>

#include "framework/Suites.h"

// The containers open are kept on a stack of the scan's own, each with the
// child being looked into, so a deep tree costs no C++ stack; the host is
// asked in the order a walk down each child in turn asks it.
AIErr scanDescendants(AIPluginGroupHandle own, bool findOldText, AIArtHandle container) {
  std::vector<AIArtHandle> open;
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(container, &child)) return err;
  for (;;) {
    if (!child) {
      if (open.empty()) return kNoErr;
      child = open.back();
      open.pop_back();
    } else {
      int16_t type = kUnknownArt;
      if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
      if (type == kTextArt && findOldText) return kOldTextInside;
      if (type == kGroupArt || type == kCompoundPathArt) {
        open.push_back(child);
        if (AIErr err = sAIArt->GetArtFirstChild(child, &child)) return err;
        continue;
      }
      if (type == kPluginArt) {
        AIPluginGroupHandle entry = nullptr;
        if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(child, &entry)) return err;
        if (entry != own) return kOtherLiveObjectInside;
      }
    }
    if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
  }
}
