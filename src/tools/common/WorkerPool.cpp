#include "WorkerPool.h"

#include <sched.h>

#include <algorithm>

namespace {

// The cores this process may run on (a process bound to fewer gets fewer workers).
size_t usableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return size_t(CPU_COUNT(&cores));
  return std::thread::hardware_concurrency();
}

// Initial-exec keeps it in static TLS: a block of dynamic TLS made for the
// loaded library is misread by the leak checker of some sanitizer runtimes.
[[gnu::tls_model("initial-exec")]] thread_local bool tDoingRound = false;

// Runs a round's work on this thread, marked as such.
void doRoundWork(const std::function<void(size_t)>& work, size_t k) {
  tDoingRound = true;
  work(k);
  tDoingRound = false;
}

}  // namespace

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool(std::clamp<size_t>(usableCores(), 1, kMaxWorkers));
  return pool;
}

WorkerPool::WorkerPool(size_t workers) {
  for (size_t k = 1; k < workers; ++k) threads_.emplace_back([this, k] { serve(k); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& t : threads_) t.join();
}

bool WorkerPool::onWorker() { return tDoingRound; }

void WorkerPool::run(size_t count, const std::function<void(size_t)>& work) {
  count = std::min(count, size());
  if (count <= 1 || tDoingRound) {
    for (size_t k = 0; k < count; ++k) work(k);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    pending_ = count - 1;
    ++round_;
  }
  started_.notify_all();
  doRoundWork(work, 0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return pending_ == 0; });
  work_ = nullptr;
}

void WorkerPool::serve(size_t worker) {
  uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    started_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    if (worker >= count_) continue;
    const std::function<void(size_t)>& work = *work_;
    lock.unlock();
    doRoundWork(work, worker);
    lock.lock();
    if (--pending_ == 0) finished_.notify_one();
  }
}
