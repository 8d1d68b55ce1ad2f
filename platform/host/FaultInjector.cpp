/*
 * Counts down an injected failure by call name: with after at 2, two takes answer 0, the third the
 * error, then it is forgotten.
 */
#include "FaultInjector.h"

namespace kxhost {

AIErr FaultInjector::take(const char* call) {
  if (faults_.empty()) return 0;
  auto it = faults_.find(std::string_view(call));
  if (it == faults_.end()) return 0;
  if (it->second.after > 0) {
    --it->second.after;
    return 0;
  }
  AIErr err = it->second.err;
  faults_.erase(it);
  return err;
}

}  // namespace kxhost
