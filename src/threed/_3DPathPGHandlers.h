// The host's plug-in group messages for live 3D paths.
#pragma once
#include "AIPluginGroup.h"

[[nodiscard]] AIErr goNotify_3DT(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_3DT(AIPluginGroupMessage* message);
