#include "PresetRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "PresetAppendLength.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFileScanner.h"
#include "TextEncodings.h"

PresetRewriteStepFunction presetRewriteStep = [](PresetRewriteStep) {};

namespace {

// The name a rewrite of an earlier version gave the file's backup.
std::string backupOf(const std::string& file) { return file + "Tm"; }
// The names a rewrite's new file may take: the file's name with "Nw", or,
// where something else holds that, "Nw2", "Nw3" ...
constexpr int kNewFileNames = 100;
std::string newFileOf(const std::string& file, int fresh) {
  std::string name = file + "Nw";
  // Appended, not "Nw" + ...: at -O3 gcc sees an overflow in the insert at the front.
  if (fresh > 1) name.append(std::to_string(fresh));
  return name;
}

// Writes the blocks that follow the header, the scanner standing on block 0 of
// the file, which stays as it is while its new content is written; source names
// it, for a second reader.
using BlockCopier = ErrorFunction<AIErr(PresetFileScanner& scan, PresetFileWriter& writer, const std::string& source)>;

auto putTo(PresetFileWriter& writer) {
  return [&writer](char c) { writer.put(c); };
}

// Removes the new files stopped rewrites left, name after name up to the
// first one free. Only this user's regular file of one link at a name is a
// rewrite's own; a link, another's file or anything else is left alone, never
// followed, and the next name taken instead.
void removeLeftNewFile(const std::string& file) {
  for (int fresh = 1; fresh <= kNewFileNames; ++fresh) {
    const std::string name = newFileOf(file, fresh);
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) return;
    if (S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid()) std::remove(name.c_str());
  }
}

// Makes the new file under the first of its names that nothing holds, named
// then in made; null where none can be made.
std::FILE* createNewFile(const std::string& file, std::FILE* earlier, std::string& made) {
  for (int fresh = 1; fresh <= kNewFileNames; ++fresh) {
    made = newFileOf(file, fresh);
    if (std::FILE* out = createPresetFileLike(made, earlier)) return out;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// Writes content under a new name of the file's, made, on the disk once this
// answers 0; earlier lends it its mode. What was made goes again on failure.
[[nodiscard]] AIErr writeNewFile(const std::string& file, std::FILE* earlier, std::string& made,
                                 const PresetFileContent& content) {
  std::FILE* out = createNewFile(file, earlier, made);
  if (!out) return kPresetOpenErr;
  PresetFileWriter writer(out);
  AIErr err = content(writer);
  if (!writer.flush() && !err) err = kPresetFileErr;
  if (!err && !syncPresetFile(out)) err = kPresetFileErr;
  if (std::fclose(out) != 0 && !err) err = kPresetFileErr;
  if (err) std::remove(made.c_str());
  return err;
}

[[nodiscard]] AIErr putNewFileInPlace(const std::string& file, const std::string& made) {
  presetRewriteStep(PresetRewriteStep::newFileMade);
  if (std::rename(made.c_str(), file.c_str()) == 0) {
    presetRewriteStep(PresetRewriteStep::newFileWritten);
    syncPresetFolderOf(file);
    return kNoErr;
  }
  std::remove(made.c_str());
  return kPresetFileErr;
}

// Whether the backup is one a rewrite made: a regular file of this user,
// judged on what was opened. A link or anything else at its name is not.
bool madeByARewrite(const std::string& backup) {
  const int fd = ::open(backup.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool made = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
  ::close(fd);
  return made;
}

// The backup of a file whose rewrite did not finish back in its place.
[[nodiscard]] AIErr restoreBackupOf(const std::string& file) {
  if (AIErr err = takeBackStoppedAppend(file)) return err;
  removeLeftNewFile(file);
  const std::string backup = backupOf(file);
  if (!madeByARewrite(backup) || checkPresetFile(ai::FilePath(backup)) != kNoErr) return kNoErr;
  // Still the file itself under a second name: the rewrite stopped before its
  // new file took the name.
  std::error_code unknown;
  if (std::filesystem::equivalent(backup, file, unknown))
    return std::remove(backup.c_str()) == 0 ? kNoErr : kPresetFileErr;
  return std::rename(backup.c_str(), file.c_str()) == 0 ? kNoErr : kPresetFileErr;
}

// A file reached through a link is rewritten where it lies, its new file
// beside it, so that the rename stays within its folder and the link stays a
// link: presets kept elsewhere and linked in go on following. The file is
// whole under its name at every moment, the earlier one until the rename,
// the new one after it, so no backup is needed.
[[nodiscard]] AIErr rewriteBeside(const ai::FilePath& path, const BlockCopier& copyBlocks) {
  const std::optional<std::string> target = presetFileThroughLinks(path.GetFullPath());
  if (!target) return kPresetFileErr;
  const std::string& file = *target;
  const PresetFolderLock folder(path.GetFullPath());
  if (folder.busy()) return kPresetOpenErr;
  if (AIErr err = restoreBackupOf(file)) return err;
  if (AIErr err = checkPresetFile(ai::FilePath(file))) return err;
  // Held until the new file has taken the name.
  PresetFileReader in = openLockedPresetFileForReading(file);
  if (!in) return kPresetOpenErr;
  std::string made;
  const AIErr err = writeNewFile(file, in.get(), made, [&](PresetFileWriter& writer) {
    PresetFileScanner scan(in.get());
    if (scan.block() == PresetFileScanner::kHeader) scan.takeBlock(putTo(writer));
    const AIErr copied = copyBlocks(scan, writer, file);
    return !copied && scan.failed() ? kPresetFileErr : copied;
  });
  return err ? err : putNewFileInPlace(file, made);
}

// The block at the scanner to the writer, every byte; converted whole when
// it comes from a Shift-JIS file.
[[nodiscard]] AIErr copyBlock(PresetFileScanner& from, PresetFileWriter& writer, bool fromShiftJIS) {
  if (!fromShiftJIS) {
    from.takeBlock(putTo(writer));
    return kNoErr;
  }
  std::string text;
  from.takeBlock([&text](char c) { text += c; });
  if (AIErr err = ShiftJIS_To_UTF8(text)) return err;
  writer.put(text.data(), text.size());
  return kNoErr;
}

}  // namespace

AIErr restoreUnfinishedRewrite(const ai::FilePath& path) {
  // A chain of links no rewrite could follow left no backup either.
  const std::optional<std::string> target = presetFileThroughLinks(path.GetFullPath());
  return target ? restoreBackupOf(*target) : kNoErr;
}

AIErr writeNewPresetFile(const std::string& file, const PresetFileContent& content) {
  // The file at the name, where there is one, is held until the new one has
  // taken it.
  const int earlier = openLockedPresetFile(file, O_RDONLY);
  if (earlier < 0 && errno == EWOULDBLOCK) return kPresetOpenErr;
  removeLeftNewFile(file);
  std::string made;
  AIErr err = writeNewFile(file, nullptr, made, content);
  if (!err) err = putNewFileInPlace(file, made);
  if (earlier >= 0) ::close(earlier);
  return err;
}

AIErr updateBlockData(const ai::FilePath& path, const char* text, PresetIndex index, const short* indices,
                      short count) {
  return rewriteBeside(path, [&](PresetFileScanner& scan, PresetFileWriter& writer, const std::string&) {
    if (scan.atEnd()) return kPresetEndOfFileErr;
    bool replaced = false;
    while (!scan.atEnd()) {
      const long long block = scan.block();
      if (text && block == index + 2) {
        // Where a marker was damaged another block stands in the place of
        // Default or Last Setting, or is merged into it: it is not theirs to
        // replace.
        if (index >= 0)
          scan.skipBlock();
        else if (!scan.skipSettingNamed(index == kPresetDefaultSetting ? kDefaultSettingName : kLastSettingName))
          return kPresetFileErr;
        writer.put(text, std::strlen(text));
        replaced = true;
        continue;
      }
      const bool keep =
          text || block < 2 || !indices ||
          std::none_of(indices, indices + std::max<short>(count, 0), [&](short user) { return block == user + 2; });
      if (keep)
        scan.takeBlock(putTo(writer));
      else
        scan.skipBlock();
    }
    return text && !replaced ? kPresetEndOfFileErr : kNoErr;
  });
}

AIErr reorderBlockData(const ai::FilePath& path, PresetIndex target, PresetIndex moved) {
  if (target < 0 || moved < 0) return kPresetFileErr;
  if (AIErr err = findBlockData(path, moved)) return err;
  return rewriteBeside(path, [&](PresetFileScanner& scan, PresetFileWriter& writer, const std::string& source) {
    long long written = 0;
    bool placed = false;
    auto place = [&] {
      placed = true;
      ++written;
      return copyUserBlock(source, moved, writer, false);
    };
    while (!scan.atEnd()) {
      const long long block = scan.block();
      if (block < 2) {
        scan.takeBlock(putTo(writer));
        continue;
      }
      if (block - 2 == moved) {
        scan.skipBlock();
        continue;
      }
      if (!placed && written == target)
        if (AIErr err = place()) return err;
      scan.takeBlock(putTo(writer));
      ++written;
    }
    return placed ? kNoErr : place();
  });
}

AIErr copyUserBlock(const std::string& source, PresetIndex index, PresetFileWriter& writer, bool fromShiftJIS) {
  PresetFileReader in = openPresetFileForReading(source);
  if (!in) return kPresetOpenErr;
  PresetFileScanner from(in.get());
  if (index < 0 || !from.findBlock(static_cast<long long>(index) + 2))
    return from.failed() ? kPresetFileErr : kPresetEndOfFileErr;
  if (AIErr err = copyBlock(from, writer, fromShiftJIS)) return err;
  return from.failed() ? kPresetFileErr : kNoErr;
}
