#include "PathDriverRun.h"

#include "core/HostBlock.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"

AIErr runDriverOnPath(AIArtHandle path, const SegmentDriver& driver, bool* written, const DriverRunOptions& options) {
  int16_t n = 0;
  if (AIErr err = sAIPath->GetPathSegmentCount(path, &n)) return err;
  if (n < 2) return kNoErr;
  HostBlock copy(sizeof(AIPathSegment) * size_t(n), options.copyName);
  if (AIErr err = copy.error()) return err;
  auto* source = reinterpret_cast<AIPathSegment*>(copy.get());
  if (AIErr err = sAIPath->GetPathSegments(path, 0, n, source)) return err;
  AIBoolean closed = false;
  if (AIErr err = sAIPath->GetPathClosed(path, &closed)) return err;
  const int32_t count = driver(std::span<AIPathSegment>(source, size_t(n)), closed != 0);
  if (count == 0) return kNoErr;
  *written = true;
  if (AIErr err = sAIPath->SetPathSegmentCount(path, static_cast<int16_t>(count))) return err;
  const AIPathSegment* result = options.writesCopy ? source : g->segmentBuffer;
  if (AIErr err = sAIPath->SetPathSegments(path, 0, static_cast<int16_t>(count), result)) return err;
  return options.selectsPath ? sAIArt->SetArtUserAttr(path, kArtSelected, kArtFullySelected) : kNoErr;
}
