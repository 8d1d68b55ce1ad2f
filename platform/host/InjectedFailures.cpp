#include "InjectedFailures.h"

#include "AIErrors.h"

namespace kxhost {

AIErr InjectedFailures::take(const std::string& function) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->function != function) continue;
    if (it->skip > 0) {
      --it->skip;
      return kNoErr;
    }
    AIErr code = it->code;
    pending_.erase(it);
    return code;
  }
  return kNoErr;
}

}  // namespace kxhost
