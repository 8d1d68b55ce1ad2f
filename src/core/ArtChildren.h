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

// Calls enter(art, &inside) for every art below holder, in the order of a walk
// down each child in turn; an enter that sets inside to a container (the art
// itself, or one standing for it, such as a plug-in object's edit art) has
// the walk go through that container's children next and then call
// leave(art). The first error ends the walk. The art entered is kept on a
// stack of the walk's own, so deep art costs no C++ stack.
template <class Enter, class Leave>
[[nodiscard]] AIErr walkArtBelow(AIArtHandle holder, Enter enter, Leave leave) {
  std::vector<AIArtHandle> entered;
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(holder, &child)) return err;
  for (;;) {
    if (!child) {
      if (entered.empty()) return kNoErr;
      child = entered.back();
      entered.pop_back();
      if (AIErr err = leave(child)) return err;
    } else {
      AIArtHandle inside = nullptr;
      if (AIErr err = enter(child, &inside)) return err;
      if (inside) {
        entered.push_back(child);
        if (AIErr err = sAIArt->GetArtFirstChild(inside, &child)) return err;
        continue;
      }
    }
    if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
  }
}

// The same walk from the art itself: enter(art, &inside) first, then, when
// inside is set, the walk below it and leave(art).
template <class Enter, class Leave>
[[nodiscard]] AIErr walkArt(AIArtHandle art, Enter enter, Leave leave) {
  AIArtHandle inside = nullptr;
  if (AIErr err = enter(art, &inside)) return err;
  if (!inside) return kNoErr;
  if (AIErr err = walkArtBelow(inside, enter, leave)) return err;
  return leave(art);
}

// A leave with nothing to do.
inline AIErr leaveNothing(AIArtHandle) { return kNoErr; }

// The enter of the leaf walks: groups and compound paths are entered, every
// other art is handed to leaf(art, type).
template <class Leaf>
auto enterContainersOr(Leaf& leaf) {
  return [&leaf](AIArtHandle art, AIArtHandle* inside) -> AIErr {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    if (type != kGroupArt && type != kCompoundPathArt) return leaf(art, type);
    *inside = art;
    return kNoErr;
  };
}

// Calls leaf(art, type) for every art below container that holds no other
// (groups and compound paths are entered), in the order of a walk down each
// child in turn; the first error ends the walk.
template <class Leaf>
[[nodiscard]] AIErr forEachLeafBelow(AIArtHandle container, Leaf leaf) {
  return walkArtBelow(container, enterContainersOr(leaf), leaveNothing);
}

// The same for the art itself: leaf(art, type) when it holds no other, else
// for every leaf below it.
template <class Leaf>
[[nodiscard]] AIErr forEachLeafOf(AIArtHandle art, Leaf leaf) {
  return walkArt(art, enterContainersOr(leaf), leaveNothing);
}

// The leaves of an effect's art: those below it when it is a group or compound
// path, else those of the art and of each sibling after it.
template <class Leaf>
[[nodiscard]] AIErr forEachLeafFrom(AIArtHandle art, Leaf leaf) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kGroupArt || type == kCompoundPathArt) return forEachLeafBelow(art, leaf);
  while (art) {
    if (AIErr err = forEachLeafOf(art, leaf)) return err;
    if (AIErr err = sAIArt->GetArtSibling(art, &art)) return err;
  }
  return kNoErr;
}
