/*
 * Counts the calls of named functions and answers a chosen code when a call reaches an armed
 * ordinal. The counters live in one map, and two tables, by text and by address, lead to them
 * without a lock. Writers fill the tables under taking_ and publish entries with release stores
 * that the readers' acquire loads match. While nothing is watched a call only adds one; otherwise
 * takeWatched counts, records and matches under the lock. Once a step was opened, calls stay
 * watched even after clear.
 */
#include "InjectedFailures.h"

#include <algorithm>
#include <cstring>

#include "AIErrors.h"

namespace kxhost {
namespace {

// Every suite call hashes its name: the length and the first and last eight
// bytes tell the names apart well enough, in the same few steps for any name
// (the full name is compared on a hit).
size_t injectedNameHash(std::string_view name) {
  // Shorter names are copied whole into both halves, and those under 16 bytes overlap:
  // "AddMenuItem" gives "AddMenuI" and "MenuItem". An empty name skips the copies, as its data may
  // be null.
  const size_t n = std::min<size_t>(name.size(), 8);
  uint64_t head = 0, tail = 0;
  if (n) {
    std::memcpy(&head, name.data(), n);
    std::memcpy(&tail, name.data() + name.size() - n, n);
  }
  uint64_t h = (head ^ (name.size() * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
  h = (h ^ (h >> 32) ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

}  // namespace

std::atomic<int>& InjectedFailures::countOf(std::string_view function) {
  const size_t hash = injectedNameHash(function);
  for (size_t probe = 0; probe < kIndexSlots; ++probe) {
    const Counts::value_type* entry = index_[(hash + probe) % kIndexSlots].load(std::memory_order_acquire);
    // Entries are never removed, so a free slot proves the name is not indexed further on. The
    // locked look-up then decides.
    if (!entry) break;
    if (entry->first == function) return const_cast<std::atomic<int>&>(entry->second);
  }
  const std::lock_guard<std::mutex> lock(taking_);
  return countOfLocked(function);
}

std::atomic<int>& InjectedFailures::countOfLocked(std::string_view function) {
  // The caller must hold taking_. The name is looked up again because another thread may have
  // added it since the unlocked probe.
  if (const auto found = counts_.find(function); found != counts_.end()) return found->second;
  const auto entry = counts_.try_emplace(std::string(function), 0).first;
  // A full index only sends later names to the locked look-up.
  if (indexed_ < kIndexSlots * 3 / 4) {
    // The limit of 768 of the 1024 slots leaves free ones, so this loop without a bound ends. A
    // hash that lands on slot 1023 goes on at slot 0.
    const size_t hash = injectedNameHash(function);
    for (size_t probe = 0;; ++probe) {
      auto& slot = index_[(hash + probe) % kIndexSlots];
      if (slot.load(std::memory_order_relaxed)) continue;
      slot.store(&*entry, std::memory_order_release);
      ++indexed_;
      break;
    }
  }
  return entry->second;
}

const InjectedFailures::Site* InjectedFailures::siteOf(const char* name) const {
  // The table is never full, so the walk meets a free slot when name is not in it.
  for (size_t slot = siteSlotOf(name);; slot = (slot + 1) % kSiteSlots) {
    const Site* site = sites_[slot].load(std::memory_order_acquire);
    if (!site || site->name == name) return site;
  }
}

std::atomic<int>& InjectedFailures::countAtSlow(const char* name) {
  if (const Site* site = siteOf(name)) return *site->calls;
  // countOf may take taking_ itself, so it must run before the lock below. Equal texts at
  // different addresses get separate sites but share this counter.
  std::atomic<int>& calls = countOf(name);
  const std::lock_guard<std::mutex> lock(taking_);
  // Another thread may have filled the site in the meantime.
  if (siteOf(name) || sitesFilled_ >= kSiteSlots * 3 / 4) return calls;
  size_t slot = siteSlotOf(name);
  while (sites_[slot].load(std::memory_order_relaxed)) slot = (slot + 1) % kSiteSlots;
  // A deque does not move its elements when it grows at the end, so the pointers already in the
  // slots stay valid.
  sites_[slot].store(&siteStore_.emplace_back(Site{name, &calls}), std::memory_order_release);
  ++sitesFilled_;
  return calls;
}

void InjectedFailures::add(std::string_view function, AIErr code, int skip) {
  const std::lock_guard<std::mutex> lock(taking_);
  const int made = countOfLocked(function).load();
  // With 5 calls made and a skip of 2 the ordinal is 8: calls 6 and 7 pass and the eighth fails.
  pending_.push_back({std::string(function), code, made + skip + 1});
  updateWatching();
}

void InjectedFailures::clear() {
  const std::lock_guard<std::mutex> lock(taking_);
  pending_.clear();
  updateWatching();
}

void InjectedFailures::watchFailures(std::function<void(const Call& call, AIErr code)> watcher) {
  const std::lock_guard<std::mutex> lock(taking_);
  failureWatcher_ = std::move(watcher);
}

void InjectedFailures::startStep() {
  const std::lock_guard<std::mutex> lock(taking_);
  stepOpen_ = true;
  spansOfSteps_.emplace_back();
  updateWatching();
}

std::map<std::string, int> InjectedFailures::callCounts() const {
  const std::lock_guard<std::mutex> lock(taking_);
  std::map<std::string, int> counts;
  for (const auto& [function, calls] : counts_) counts.emplace(function, calls.load());
  return counts;
}

AIErr InjectedFailures::take(std::string_view function) {
  std::atomic<int>& calls = countOf(function);
  if (!watching_.load(std::memory_order_acquire)) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return kNoErr;
  }
  return takeWatched(function, calls);
}

AIErr InjectedFailures::takeWatched(std::string_view function, std::atomic<int>& calls) {
  const std::lock_guard<std::mutex> lock(taking_);
  const int ordinal = calls.fetch_add(1) + 1;
  // Only the first call after startStep is recorded here, but the step's spans go on collecting
  // until the next one opens.
  if (stepOpen_) {
    firstOfSteps_.push_back({std::string(function), ordinal});
    stepOpen_ = false;
  }
  if (!spansOfSteps_.empty()) {
    Span& span = spansOfSteps_.back()[std::string(function)];
    // Ordinals start at 1, so 0 means not yet set.
    if (!span.first) span.first = ordinal;
    span.last = ordinal;
  }
  AIErr code = kNoErr;
  // Entries armed for the same ordinal are all used up by this one call, and the one added first
  // gives the code.
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.function != function || p.ordinal != ordinal) return false;
    if (!code) code = p.code;
    return true;
  });
  updateWatching();
  // The lock is still held, so a watcher that calls back into a method taking it would deadlock.
  if (code && failureWatcher_) failureWatcher_({std::string(function), ordinal}, code);
  return code;
}

}  // namespace kxhost
