/*
 * Rebuilds a source's group tree under dest. walkArt drives the descent, enter opens a new group
 * or hands a leaf over, and the second callback closes the group; both work on one stack of open
 * destination groups.
 */
#include "NestedCopies.h"

#include <vector>

#include "ErrorFunction.h"
#include "core/ArtChildren.h"

AIErr constructNested(AIArtHandle dest, AIArtHandle src,
                      const ErrorFunction<AIErr(AIArtHandle dest, AIArtHandle art)>& leaf) {
  // The new group of each source group being walked, innermost last.
  std::vector<AIArtHandle> into{dest};
  const auto enter = [&](AIArtHandle art, AIArtHandle* inside) -> AIErr {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    switch (type) {
      case kGroupArt: {
        AIArtHandle group = nullptr;
        if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnBottom, into.back(), &group)) return err;
        // Each push needs its one pop in the second callback, or later siblings would land in the
        // wrong group.
        into.push_back(group);
        *inside = art;
        return kNoErr;
      }
      case kPathArt:
      case kCompoundPathArt:
      case kTextArt:
        return leaf(into.back(), art);
      default:
        return kNoErr;
    }
  };
  return walkArt(src, enter, [&into](AIArtHandle) {
    into.pop_back();
    return kNoErr;
  });
}
