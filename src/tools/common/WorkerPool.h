// A few threads started once for the whole plug-in, as many as the process has
// cores to run on (at most kMaxWorkers), that run a drag step's or a 3D
// transform's paths beside the thread the host called in on. That thread is
// worker 0 and works too; suites are called only from it, and the globals `g`
// used only there: the others get values taken on it. Where
// KX_GLOBALS_THREAD_CHECK is on (the sanitizer builds), a use of `g` on
// another thread ends the process (KALDORIX4Globals.h), as the host ends it
// for a document suite called there.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  static constexpr size_t kMaxWorkers = 8;

  // The pool, its threads started on first use.
  static WorkerPool& shared();

  explicit WorkerPool(size_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The workers, the calling thread included.
  size_t size() const { return threads_.size() + 1; }
  // Runs work(k) for every k below count (at most size()), each on a worker of
  // its own, the caller taking k = 0; returns when all are done. work must
  // not throw. Called from a round's work, it runs every k on the calling
  // thread: the workers are taken.
  void run(size_t count, const std::function<void(size_t)>& work);
  // Whether this thread is doing a round's work.
  static bool onWorker();

 private:
  void serve(size_t worker);

  std::mutex mutex_;
  std::condition_variable started_;
  std::condition_variable finished_;
  const std::function<void(size_t)>* work_ = nullptr;
  size_t count_ = 0;
  size_t pending_ = 0;
  uint64_t round_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
