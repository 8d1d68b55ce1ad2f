/*
 * Skips a container's listed descendants by climbing each entry's parents until one already passed
 * is met.
 */
#include "ListedInside.h"

#include <unordered_set>

#include "framework/Suites.h"

AIErr skipListedInside(AIArtHandle container, const AIArtHandle* list, int32_t count, int32_t& index) {
  std::unordered_set<AIArtHandle> passed{container};
  // With the container at 3 and only entries 4 and 5 inside it, index ends at 5, so the caller's
  // next step reaches 6.
  while (index + 1 < count) {
    AIArtHandle parent = list[index + 1];
    bool inside = false;
    while (parent && !inside) {
      if (AIErr err = sAIArt->GetArtParent(parent, &parent)) return err;
      inside = passed.count(parent) != 0;
    }
    if (!inside) return kNoErr;
    passed.insert(list[++index]);
  }
  return kNoErr;
}
