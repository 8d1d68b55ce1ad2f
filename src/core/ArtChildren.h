// Walking the children of a container from the top down.
#pragma once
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
