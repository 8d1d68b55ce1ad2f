// What the plug-in registers with the host at start-up. Each returns the first
// host error it meets.
#pragma once
#include "AITypes.h"
#include "SPMessages.h"

// The fifteen plug-in group classes, the recordable actions, then the
// parameter records.
AIErr initPluginGroups(SPInterfaceMessage* message);
// The previous generation's classes for one platform string.
AIErr initPluginGroups_v4(SPInterfaceMessage* message, const char* platform, AIPluginGroupHandle handles[26]);
AIErr addMenu(SPInterfaceMessage* message);
AIErr addFilters(SPInterfaceMessage* message);
AIErr addLiveEffects(SPInterfaceMessage* message);
AIErr addTool(SPInterfaceMessage* message);
