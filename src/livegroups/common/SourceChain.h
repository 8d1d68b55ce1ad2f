// The source chain of the generators that copy below the source: the
// converted copy, then its next siblings (the edit art's further children,
// taken as they are).
#pragma once
#include "AIArt.h"
#include "core/ArtChildren.h"

// Calls each(art) for the copy and every sibling below it; the first error
// ends the walk.
template <class Each>
[[nodiscard]] AIErr forEachInChain(AIArtHandle copy, Each each) {
  for (AIArtHandle art = copy; art;) {
    if (AIErr err = each(art)) return err;
    if (AIErr err = sAIArt->GetArtSibling(art, &art)) return err;
  }
  return kNoErr;
}
