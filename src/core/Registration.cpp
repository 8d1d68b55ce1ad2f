#include "Registration.h"

#include "AIErrors.h"
#include "ParameterRecords.h"

// The classes, menus, filter, live effects and tools are registered once the
// host offers the suites they need; until then these succeed doing nothing.
AIErr initPluginGroups(SPInterfaceMessage*) { return allocateParameterRecords(); }
AIErr initPluginGroups_v4(SPInterfaceMessage*, const char*, AIPluginGroupHandle*) { return kNoErr; }
AIErr addMenu(SPInterfaceMessage*) { return kNoErr; }
AIErr addFilters(SPInterfaceMessage*) { return kNoErr; }
AIErr addLiveEffects(SPInterfaceMessage*) { return kNoErr; }
AIErr addTool(SPInterfaceMessage*) { return kNoErr; }
