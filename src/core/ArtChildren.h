// Walking the children of a container from the top down, and the art below it.
#pragma once
#include <vector>

#include "AIArt.h"
#include "framework/Suites.h"

// Calls each(child) for every child of the art; the first error ends the walk.
template <class Each>
[[nodiscard]] AIErr forEachChild(AIArtHandle art, Each each) {
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(art, &child)) return err;
  while (child) {
    if (AIErr err = each(child)) return err;
    if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
  }
  return kNoErr;
}

// Calls leaf(art, type) for every art below container that holds no other
// (groups and compound paths are entered), in the order of a walk down each
// child in turn; the first error ends the walk. The containers entered are
// kept on a stack of the walk's own, so deep art costs no C++ stack.
template <class Leaf>
[[nodiscard]] AIErr forEachLeafBelow(AIArtHandle container, Leaf leaf) {
  std::vector<AIArtHandle> entered;
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(container, &child)) return err;
  for (;;) {
    if (!child) {
      if (entered.empty()) return kNoErr;
      child = entered.back();
      entered.pop_back();
    } else {
      int16_t type = kUnknownArt;
      if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
      if (type == kGroupArt || type == kCompoundPathArt) {
        entered.push_back(child);
        if (AIErr err = sAIArt->GetArtFirstChild(child, &child)) return err;
        continue;
      }
      if (AIErr err = leaf(child, type)) return err;
    }
    if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
  }
}
