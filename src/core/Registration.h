// What the plug-in registers with the host at start-up. Each returns the first
// host error it meets, except where it says otherwise.
#pragma once
#include "AITypes.h"
#include "SPMessages.h"

// The fifteen plug-in group classes with their display names (a class the host
// refuses is left out), the recordable actions, then the parameter records.
[[nodiscard]] AIErr initPluginGroups(SPInterfaceMessage* message);
// The previous generation's twenty-five classes for one platform string, whose
// names carry it from host version 16 on; only the last class's result counts.
[[nodiscard]] AIErr initPluginGroups_v4(SPInterfaceMessage* message, const char* platform, AIPluginGroupHandle handles[26]);
// The menu group, its submenu (whose own failure is not counted) and the
// eighteen items.
[[nodiscard]] AIErr addMenu(SPInterfaceMessage* message);
// The Fractalize filter, enabled while a path is selected.
[[nodiscard]] AIErr addFilters(SPInterfaceMessage* message);
[[nodiscard]] AIErr addLiveEffects(SPInterfaceMessage* message);
// The seven tools in their three toolsets.
[[nodiscard]] AIErr addTool(SPInterfaceMessage* message);
