// Groups as clipping groups: a clipped group shows its contents only inside the
// paths among them that are marked as clip masks (kArtIsClipMask).
#pragma once
#include "AITypes.h"

#define kAIGroupSuite "AI Group Suite"

struct AIGroupSuite {
  AIErr (*GetGroupClipped)(AIArtHandle group, ASBoolean* clipped) KX_NODISCARD;
  AIErr (*SetGroupClipped)(AIArtHandle group, ASBoolean clipped) KX_NODISCARD;
};
