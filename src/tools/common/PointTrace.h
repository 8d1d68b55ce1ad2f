// The drag points a free trace samples while the Warp or Wave tool drags: one
// set per tool's handler file, started at mouse-down and freed at mouse-up.
#pragma once
#include <cstdint>

#include "AITypes.h"

struct PointTrace {
  // Point of the previous sample; the mouse-down point at first.
  AIRealPoint gPrvEndPoint{};
  AIRealPoint* gTraceBuff = nullptr;
  int32_t gTraceCount = 0;
  int32_t gCurrTraceBuffBlockSize = 0;  // capacity, in entries

  // Frees the samples and starts anew from the mouse-down point.
  void restart(AIRealPoint downPoint);
  void release();
  // Takes current as a sample when it lies farther than leave from the
  // previous sample in h or v. With startsAtDown, an empty trace first gets
  // downPoint as its entry 0. An allocation failure answers the host's code
  // and leaves the trace as it was.
  AIErr sample(AIRealPoint current, AIRealPoint downPoint, double leave, bool startsAtDown);
  // Adds an entry, growing the buffer when it is full.
  AIErr append(AIRealPoint point);

 private:
  // Grows the buffer unless it has room for that many more entries (at most 2).
  AIErr makeRoom(int32_t entries);
};
