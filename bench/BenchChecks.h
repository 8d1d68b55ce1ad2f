// A benchmark measures the path that works: a host call that fails ends the
// run, so that a failure is never timed as if it were the work.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "AITypes.h"

inline void mustSucceed(AIErr err) {
  if (err) {
    std::fprintf(stderr, "benchmark: a host call answered %d\n", static_cast<int>(err));
    std::abort();
  }
}
