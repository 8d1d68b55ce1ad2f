#include "ExpandInGroup.h"

#include <vector>

#include "AIExpand.h"
#include "framework/Suites.h"

AIErr expandObjectInGroup(ArtObject* group) {
  // The sibling after each group being walked, where the walk goes on from
  // once that group is done: deep art costs no C++ stack.
  std::vector<AIArtHandle> after;
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(group, &child)) return err;
  for (;;) {
    if (!child) {
      if (after.empty()) return kNoErr;
      child = after.back();
      after.pop_back();
      continue;
    }
    // The next child is taken first: expanding disposes of this one.
    AIArtHandle next = nullptr;
    if (AIErr err = sAIArt->GetArtSibling(child, &next)) return err;
    int16_t type = 0;
    if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
    if (type == kPluginArt || type == kTextFrameArt || type == kSymbolArt) {
      if (AIErr err = sAIExpand->Expand(child, kExpandPluginArt | kExpandText | kExpandSymbolInstances, 1)) return err;
    } else if (type == kGroupArt) {
      after.push_back(next);
      if (AIErr err = sAIArt->GetArtFirstChild(child, &next)) return err;
    }
    child = next;
  }
}
