#include "NestedCopies.h"

#include "ErrorFunction.h"
#include "core/ArtChildren.h"

AIErr constructNested(AIArtHandle dest, AIArtHandle src,
                      const ErrorFunction<AIErr(AIArtHandle dest, AIArtHandle art)>& leaf) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(src, &type)) return err;
  switch (type) {
    case kGroupArt: {
      AIArtHandle group = nullptr;
      if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnBottom, dest, &group)) return err;
      return forEachChild(src, [group, &leaf](AIArtHandle child) { return constructNested(group, child, leaf); });
    }
    case kPathArt:
    case kCompoundPathArt:
    case kTextArt:
      return leaf(dest, src);
    default:
      return kNoErr;
  }
}
