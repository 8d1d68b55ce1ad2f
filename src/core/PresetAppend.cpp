#include "PresetAppend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "PresetAppendLength.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFileIO.h"

namespace {

// Appends to the file open on fd, its lock held, which it closes; the home's
// own file keeps its length before beside it meanwhile.
[[nodiscard]] AIErr appendTo(int fd, const std::string& file, PresetAppendTarget target,
                             const PresetFileContent& content) {
  struct stat before {};
  std::FILE* out = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode) ? ::fdopen(fd, "ab") : nullptr;
  if (!out) {
    ::close(fd);
    return kPresetFileErr;
  }
  // Unbuffered: no byte may reach the file after it is taken back.
  std::setvbuf(out, nullptr, _IONBF, 0);
  const bool kept = target == PresetAppendTarget::home && keepLengthBeforeAppend(file, fd);
  if (kept) presetRewriteStep(PresetRewriteStep::lengthKept);
  PresetFileWriter writer(out);
  AIErr err = content(writer);
  if (!writer.flush() && !err) err = kPresetFileErr;
  if (!err && !syncPresetFile(out)) err = kPresetFileErr;
  if (!err) presetRewriteStep(PresetRewriteStep::appended);
  // A block written in part would read as a damaged preset. Only this
  // append's own bytes go: the lock kept every other writer out since.
  const bool whole = !err || (::ftruncate(fd, before.st_size) == 0 && syncPresetFile(out));
  if (kept && whole) forgetLengthBeforeAppend(file);
  if (std::fclose(out) != 0 && !err) err = kPresetFileErr;
  return err;
}

}  // namespace

AIErr appendToPresetFile(const ai::FilePath& path, PresetAppendTarget target, const PresetFileContent& content,
                         std::string* refusal) {
  std::optional<PresetFolderLock> home;
  if (target == PresetAppendTarget::home) {
    home.emplace(path.GetFullPath());
    if (home->busy()) return kPresetOpenErr;
    if (AIErr err = restoreUnfinishedRewrite(path)) return err;
  }
  if (AIErr err = checkPresetFile(path)) return err;
  const int fd = openLockedPresetFile(path.GetFullPath(), O_WRONLY | O_APPEND, refusal);
  if (fd < 0) return kPresetOpenErr;
  return appendTo(fd, presetFileThroughLinks(path.GetFullPath()).value_or(path.GetFullPath()), target, content);
}

AIErr appendBlockData(const ai::FilePath& path, const char* text) {
  return appendToPresetFile(path, PresetAppendTarget::home, [text](PresetFileWriter& writer) {
    writer.put(text, std::strlen(text));
    return kNoErr;
  });
}

AIErr appendBlocksOf(const ai::FilePath& path, const ai::FilePath& source, const short* indices, short count,
                     PresetCopy how, std::string* refusal) {
  for (short k = 0; k < count; ++k) {
    const AIErr err = appendToPresetFile(path, how.target, [&](PresetFileWriter& writer) {
      return copyUserBlock(source.GetFullPath(), indices[k], writer, how.fromShiftJIS);
    }, refusal);
    if (err == kPresetEndOfFileErr && how.endAtMissing) return kNoErr;
    if (err && err != kPresetEndOfFileErr) return err;
  }
  return kNoErr;
}
