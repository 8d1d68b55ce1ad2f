// The plug-in group suite's calls on plug-in objects (the class registration
// calls are in PluginGroupSuite.cpp).
#pragma once
#include <cstddef>

#include "AITypes.h"

namespace kxhost {

AIErr useAIPluginGroup(AIArtHandle art, AIPluginGroupHandle entry);
AIErr getPluginArtPluginGroup(AIArtHandle art, AIPluginGroupHandle* entry);
AIErr getPluginArtEditArt(AIArtHandle art, AIArtHandle* editArt);
AIErr getPluginArtResultArt(AIArtHandle art, AIArtHandle* resultArt);
AIErr getPluginArtVersion(AIArtHandle art, AIReal* version);
AIErr setPluginArtVersion(AIArtHandle art, AIReal version);
AIErr getPluginArtDataCount(AIArtHandle art, size_t* count);
AIErr setPluginArtDataCount(AIArtHandle art, size_t count);
AIErr getPluginArtDataRange(AIArtHandle art, void* data, size_t start, size_t count);
AIErr setPluginArtDataRange(AIArtHandle art, const void* data, size_t start, size_t count);

}  // namespace kxhost
