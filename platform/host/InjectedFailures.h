// Failures a test asks the host to answer: the next calls of a suite function
// (by its name in the suite, "AddTool", the block allocator's "AllocateBlock"
// too) fail with a chosen code. Every call is also counted, in steps a caller
// opens (a script's lines), so that a sweep can fail each function at its
// first and last call, each step at its first, and calls in between.
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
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
  void add(std::string_view function, AIErr code, int skip = 0);
  // Called by the host at the start of each such call: the code to answer, or
  // 0. Pure suites (the Bezier suite) may be called from a plug-in's worker
  // threads: a call with nothing armed and no step open only counts, without
  // a lock; the rest is locked.
  AIErr take(std::string_view function);
  void clear();

  void startStep();
  // How often each function was called (functions named by add too).
  std::map<std::string, int> callCounts() const;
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
  using Counts = std::map<std::string, std::atomic<int>, std::less<>>;

  std::atomic<int>& countOf(std::string_view function);
  std::atomic<int>& countOfLocked(std::string_view function);
  void updateWatching() { watching_.store(!pending_.empty() || stepOpen_ || !spansOfSteps_.empty()); }

  mutable std::mutex taking_;
  // Entries of counts_ are never removed, so a found counter stays valid; the
  // index finds them by name without the lock (open addressing, filled under it).
  Counts counts_;
  static constexpr size_t kIndexSlots = 1024;
  std::array<std::atomic<const Counts::value_type*>, kIndexSlots> index_{};
  size_t indexed_ = 0;
  // Anything armed or a step being recorded: calls then take the lock.
  std::atomic<bool> watching_{false};
  std::vector<Pending> pending_;
  std::vector<Call> firstOfSteps_;
  std::vector<std::map<std::string, Span>> spansOfSteps_;
  bool stepOpen_ = false;
};

}  // namespace kxhost
