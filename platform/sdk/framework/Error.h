// A host error carried as an exception inside the plug-in. It never crosses the
// entry point: PluginMain and the handlers turn it back into its code.
#pragma once
#include "../AITypes.h"

namespace ai {

struct Error {
  AIErr code;
};

inline void check(AIErr err) {
  if (err) throw Error{err};
}

}  // namespace ai
