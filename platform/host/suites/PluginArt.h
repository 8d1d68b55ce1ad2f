// The plug-in group suite's calls on plug-in objects (the class registration
// calls are in PluginGroupSuite.cpp).
#pragma once
#include <cstddef>

#include "AITypes.h"

namespace kxhost {

// The entry has to be registered already, or the call answers kBadParameterErr.
[[nodiscard]] AIErr useAIPluginGroup(AIArtHandle art, AIPluginGroupHandle entry);
[[nodiscard]] AIErr getPluginArtPluginGroup(AIArtHandle art, AIPluginGroupHandle* entry);
[[nodiscard]] AIErr getPluginArtEditArt(AIArtHandle art, AIArtHandle* editArt);
[[nodiscard]] AIErr getPluginArtResultArt(AIArtHandle art, AIArtHandle* resultArt);
[[nodiscard]] AIErr getPluginArtVersion(AIArtHandle art, AIReal* version);
[[nodiscard]] AIErr setPluginArtVersion(AIArtHandle art, AIReal version);
[[nodiscard]] AIErr getPluginArtDataCount(AIArtHandle art, size_t* count);
// Sets the size that the two range calls below work within; new bytes are 0.
[[nodiscard]] AIErr setPluginArtDataCount(AIArtHandle art, size_t count);
[[nodiscard]] AIErr getPluginArtDataRange(AIArtHandle art, void* data, size_t start, size_t count);
// Does not grow the data: the range must fit the present count, so call setPluginArtDataCount
// first when more room is needed.
[[nodiscard]] AIErr setPluginArtDataRange(AIArtHandle art, const void* data, size_t start, size_t count);

}  // namespace kxhost
