#include "PathDriverRun.h"

#include "framework/Suites.h"

AIErr readDriverPath(AIArtHandle art, std::span<AIPathSegment> copy, DriverPath* path) {
  *path = {art};
  if (AIErr err = sAIPath->GetPathSegmentCount(art, &path->count)) return err;
  if (path->count < 2) return kNoErr;
  if (AIErr err = sAIPath->GetPathSegments(art, 0, path->count, copy.data())) return err;
  AIBoolean closed = false;
  if (AIErr err = sAIPath->GetPathClosed(art, &closed)) return err;
  path->closed = closed != 0;
  return kNoErr;
}

AIErr writeDriverPath(const DriverPath& path, const AIPathSegment* out, bool* written, bool selects) {
  if (path.written == 0) return kNoErr;
  *written = true;
  const auto count = static_cast<int16_t>(path.written);
  if (AIErr err = sAIPath->SetPathSegmentCount(path.art, count)) return err;
  if (AIErr err = sAIPath->SetPathSegments(path.art, 0, count, out)) return err;
  return selects ? sAIArt->SetArtUserAttr(path.art, kArtSelected, kArtFullySelected) : kNoErr;
}
