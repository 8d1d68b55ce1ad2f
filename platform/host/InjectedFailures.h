// Failures a test asks the host to answer: the next calls of a suite function
// (by its name in the suite, "AddTool", the block allocator's "AllocateBlock"
// too) fail with a chosen code. Every call is also counted, in steps a caller
// opens (a script's lines), so that a sweep can fail each function at its
// first and last call, each step at its first, and calls in between.
#pragma once
#include <map>
#include <mutex>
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
  // Each entry counts from the calls made when it is added, whatever other
  // entries of the same function fail first.
  void add(const std::string& function, AIErr code, int skip = 0) {
    pending_.push_back({function, code, counts_[function] + skip + 1});
  }
  // Called by the host at the start of each such call: the code to answer, or
  // 0. Pure suites (the Bezier suite) may be called from a plug-in's worker
  // threads, so taking is locked.
  AIErr take(const std::string& function);
  void clear() { pending_.clear(); }

  void startStep() {
    stepOpen_ = true;
    spansOfSteps_.emplace_back();
  }
  // How often each function was called.
  const std::map<std::string, int>& callCounts() const { return counts_; }
  // The first call of each step that made any.
  const std::vector<Call>& firstCallsOfSteps() const { return firstOfSteps_; }
  // The calls of one function within a step: ordinals first to last.
  struct Span {
    int first = 0;
    int last = 0;
  };
  // Each step's calls by function, in the order the steps were opened.
  const std::vector<std::map<std::string, Span>>& spansOfSteps() const { return spansOfSteps_; }

 private:
  struct Pending {
    std::string function;
    AIErr code;
    int ordinal;
  };
  std::mutex taking_;
  std::vector<Pending> pending_;
  std::map<std::string, int> counts_;
  std::vector<Call> firstOfSteps_;
  std::vector<std::map<std::string, Span>> spansOfSteps_;
  bool stepOpen_ = false;
};

}  // namespace kxhost
