#include "InjectedFailures.h"

#include "AIErrors.h"

namespace kxhost {

AIErr InjectedFailures::take(const std::string& function) {
  const int ordinal = ++counts_[function];
  if (stepOpen_) {
    firstOfSteps_.push_back({function, ordinal});
    stepOpen_ = false;
  }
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
