// Lists of art by attribute and kind. Lists are in document order: layers from
// the top down, a container before its contents, a container's children from
// the top of the stacking order down. A container (layer group, group,
// compound path, plug-in art) carries kArtSelected whenever anything inside it
// is selected, so the list of selected art starts with the layer group of the
// first selected object. The contents of plug-in art are not listed.
#pragma once
#include "AIArt.h"

#define kAIMatchingArtSuite "AI Matching Art Suite"

struct AIMatchingArtSpec {
  int16_t type;       // AIArtType, or kAnyArt
  int32_t whichAttr;  // the user attributes looked at
  int32_t attr;       // their values
};

struct AIMatchingArtSuite {
  // *matches is a block of the host's block allocator holding a pointer to the
  // array of handles; the caller disposes it with DisposeBlock. With no match,
  // *matches is null and *count 0.
  AIErr (*GetSelectedArt)(AIArtHandle*** matches, int32_t* count) KX_NODISCARD;
  // Art matching any of the specifications.
  AIErr (*GetMatchingArt)(const AIMatchingArtSpec* specs, int16_t specCount, AIArtHandle*** matches, int32_t* count) KX_NODISCARD;
};
