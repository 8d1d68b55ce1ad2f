#include "cQVRUIUtils.h"

#include "AIErrors.h"

// The host panels come with the shared panels; until then there is nothing to move.
AIErr cQVRUIUtils::Move(AIPanelRef, _t_ADMPoint) { return kNoErr; }
