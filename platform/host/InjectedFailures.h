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
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "AIErrors.h"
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
  [[nodiscard]] AIErr take(std::string_view function);
  // The same for a name that stays at its address (the suites' literal call
  // names): found by its address in one look after its first call, without
  // hashing or comparing the text, so a call costs a count and no more.
  [[nodiscard]] [[gnu::always_inline]] AIErr take(const char* function) {
    std::atomic<int>& calls = countAt(function);
    if (!watching_.load(std::memory_order_acquire)) [[likely]] {
      calls.fetch_add(1, std::memory_order_relaxed);
      return kNoErr;
    }
    return takeWatched(function, calls);
  }
  // The same for a function only the host's thread calls (the document's
  // suites: the document is used from one thread): counted with a plain
  // store, not a locked add. That is sound because the host checks the
  // thread before it counts (Host::onHostThread, which ends the process for
  // any other), so no second thread writes this counter at the same time;
  // the store stays atomic for callCounts, which may read it from anywhere.
  // Inlined into every suite entry, so that a call with nothing armed costs
  // no call of its own (an outline converts each of its points).
  [[nodiscard]] [[gnu::always_inline]] AIErr takeOnHostThread(const char* function) {
    std::atomic<int>& calls = countAt(function);
    if (!watching_.load(std::memory_order_acquire)) [[likely]] {
      calls.store(calls.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
      return kNoErr;
    }
    return takeWatched(function, calls);
  }
  void clear();
  // Told of every failure answered, once it is decided, so that none goes
  // unsaid; called under the lock, from the thread that made the call.
  void watchFailures(std::function<void(const Call& call, AIErr code)> watcher);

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
  // Kept out of line, so that the callers inline only the count.
  [[gnu::noinline]] AIErr takeWatched(std::string_view function, std::atomic<int>& calls);
  // A name's address and its counter; a slot once filled is never changed. A
  // name whose slot another took lies in one of the next free ones, found
  // there without the lock as well: only a name's first call takes it.
  struct Site {
    const char* name;
    std::atomic<int>* calls;
  };
  static constexpr size_t kSiteSlots = 1024;
  static size_t siteSlotOf(const char* name) { return (reinterpret_cast<uintptr_t>(name) >> 3) % kSiteSlots; }
  [[gnu::always_inline]] std::atomic<int>& countAt(const char* name) {
    const Site* site = sites_[siteSlotOf(name)].load(std::memory_order_acquire);
    return site && site->name == name ? *site->calls : countAtSlow(name);
  }
  [[gnu::noinline]] std::atomic<int>& countAtSlow(const char* name);
  const Site* siteOf(const char* name) const;
  void updateWatching() { watching_.store(!pending_.empty() || stepOpen_ || !spansOfSteps_.empty()); }

  mutable std::mutex taking_;
  // Entries of counts_ are never removed, so a found counter stays valid; the
  // index finds them by name without the lock (open addressing, filled under it).
  Counts counts_;
  static constexpr size_t kIndexSlots = 1024;
  std::array<std::atomic<const Counts::value_type*>, kIndexSlots> index_{};
  size_t indexed_ = 0;
  // Call names by address (open addressing, filled under the lock up to three
  // quarters; names past that are found by their text).
  std::array<std::atomic<const Site*>, kSiteSlots> sites_{};
  std::deque<Site> siteStore_;
  size_t sitesFilled_ = 0;
  // Anything armed or a step being recorded: calls then take the lock.
  std::atomic<bool> watching_{false};
  std::vector<Pending> pending_;
  std::function<void(const Call&, AIErr)> failureWatcher_;
  std::vector<Call> firstOfSteps_;
  std::vector<std::map<std::string, Span>> spansOfSteps_;
  bool stepOpen_ = false;
};

}  // namespace kxhost
