// Failures a test asks the host to answer: the next calls of a suite function
// (by its name in the suite, "AddTool") fail with a chosen code. Every call is
// also counted, in steps a caller opens (a script's lines), so that a sweep
// can fail each function at its first and last call and each step at its
// first.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "AITypes.h"

namespace kxhost {

class InjectedFailures {
 public:
  // A call: the function and which of its calls it is (from 1).
  struct Call {
    std::string function;
    int ordinal = 0;
  };

  // The call after the next `skip` calls of function fails with code, once.
  void add(const std::string& function, AIErr code, int skip = 0) { pending_.push_back({function, code, skip}); }
  // Called by the host at the start of each such call: the code to answer, or 0.
  AIErr take(const std::string& function);
  void clear() { pending_.clear(); }

  void startStep() { stepOpen_ = true; }
  // How often each function was called.
  const std::map<std::string, int>& callCounts() const { return counts_; }
  // The first call of each step that made any.
  const std::vector<Call>& firstCallsOfSteps() const { return firstOfSteps_; }

 private:
  struct Pending {
    std::string function;
    AIErr code;
    int skip;
  };
  std::vector<Pending> pending_;
  std::map<std::string, int> counts_;
  std::vector<Call> firstOfSteps_;
  bool stepOpen_ = false;
};

}  // namespace kxhost
