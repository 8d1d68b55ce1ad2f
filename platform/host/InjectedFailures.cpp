#include "InjectedFailures.h"

#include "AIErrors.h"

namespace kxhost {

AIErr InjectedFailures::take(const std::string& function) {
  const std::lock_guard<std::mutex> lock(taking_);
  const int ordinal = ++counts_[function];
  if (stepOpen_) {
    firstOfSteps_.push_back({function, ordinal});
    stepOpen_ = false;
  }
  if (!spansOfSteps_.empty()) {
    Span& span = spansOfSteps_.back()[function];
    if (!span.first) span.first = ordinal;
    span.last = ordinal;
  }
  AIErr code = kNoErr;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.function != function || p.ordinal != ordinal) return false;
    if (!code) code = p.code;
    return true;
  });
  return code;
}

}  // namespace kxhost
