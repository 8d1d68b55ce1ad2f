// Failures a test asks the host to answer: the next calls of a suite function
// (by its name in the suite, "AddTool") fail with a chosen code.
#pragma once
#include <string>
#include <vector>

#include "AITypes.h"

namespace kxhost {

class InjectedFailures {
 public:
  // The call after the next `skip` calls of function fails with code, once.
  void add(const std::string& function, AIErr code, int skip = 0) { pending_.push_back({function, code, skip}); }
  // Called by the host at the start of each such call: the code to answer, or 0.
  AIErr take(const std::string& function);
  void clear() { pending_.clear(); }

 private:
  struct Pending {
    std::string function;
    AIErr code;
    int skip;
  };
  std::vector<Pending> pending_;
};

}  // namespace kxhost
