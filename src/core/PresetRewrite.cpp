#include "PresetRewrite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "ErrorFunction.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFileIO.h"
#include "PresetFileScanner.h"

PresetRewriteStepFunction presetRewriteStep = [](PresetRewriteStep) {};

namespace {

std::string backupOf(const std::string& file) { return file + "Tm"; }

// Writes the blocks that follow the header, the scanner standing on block 0 of
// the backup; an error puts the file back as it was.
using BlockCopier =
    ErrorFunction<AIErr(PresetFileScanner& scan, PresetFileWriter& writer, const std::string& backup)>;

auto putTo(PresetFileWriter& writer) {
  return [&writer](char c) { writer.put(c); };
}

[[nodiscard]] AIErr writeFromBackup(const std::string& file, const std::string& backup, const BlockCopier& copyBlocks) {
  PresetFileReader in = openPresetFileForReading(backup);
  std::FILE* out = in ? createPresetFileLike(file, in.get()) : nullptr;
  if (!in || !out) {
    if (out) std::fclose(out);
    return kPresetOpenErr;
  }
  PresetFileScanner scan(in.get());
  PresetFileWriter writer(out);
  if (scan.block() == PresetFileScanner::kHeader) scan.takeBlock(putTo(writer));
  AIErr err = kNoErr;
  if (scan.atEnd())
    err = scan.failed() ? kPresetFileErr : kPresetEndOfFileErr;
  else
    err = copyBlocks(scan, writer, backup);
  if (!err && scan.failed()) err = kPresetFileErr;
  if (!writer.flush() && !err) err = kPresetFileErr;
  // The backup goes only once the new file would survive the machine stopping.
  if (!err && !syncPresetFile(out)) err = kPresetFileErr;
  if (std::fclose(out) != 0 && !err) err = kPresetFileErr;
  return err;
}

bool removeTwice(const std::string& file) { return std::remove(file.c_str()) == 0 || std::remove(file.c_str()) == 0; }

// The backup of a file whose rewrite did not finish back in its place.
[[nodiscard]] AIErr restoreBackupOf(const std::string& file) {
  const std::string backup = backupOf(file);
  if (checkPresetFile(ai::FilePath(backup)) != kNoErr) return kNoErr;
  return std::rename(backup.c_str(), file.c_str()) == 0 ? kNoErr : kPresetFileErr;
}

// A file reached through a link is rewritten where it lies, its backup beside
// it, so that the rename stays within its folder and the link stays a link:
// presets kept elsewhere and linked in go on following.
[[nodiscard]] AIErr rewriteThroughBackup(const ai::FilePath& path, const BlockCopier& copyBlocks) {
  const std::optional<std::string> target = presetFileThroughLinks(path.GetFullPath());
  if (!target) return kPresetFileErr;
  const std::string& file = *target;
  if (AIErr err = restoreBackupOf(file)) return err;
  if (AIErr err = checkPresetFile(ai::FilePath(file))) return err;
  const std::string backup = backupOf(file);
  if (std::rename(file.c_str(), backup.c_str()) != 0) {
    std::remove(backup.c_str());
    if (std::rename(file.c_str(), backup.c_str()) != 0) return kPresetFileErr;
  }
  presetRewriteStep(PresetRewriteStep::backupMade);
  AIErr err = writeFromBackup(file, backup, copyBlocks);
  if (!err) presetRewriteStep(PresetRewriteStep::newFileWritten);
  if (!err && !removeTwice(backup)) err = kPresetFileErr;
  if (err) {
    // One rename replaces what was written: at no moment is there no copy.
    std::rename(backup.c_str(), file.c_str());
    return err;
  }
  presetRewriteStep(PresetRewriteStep::backupRemoved);
  // The rewrite is whole and in place; should the removal not reach the disk,
  // the backup found again is put back, the file as it was, which loses no preset.
  syncPresetFolderOf(file);
  return kNoErr;
}

}  // namespace

AIErr restoreUnfinishedRewrite(const ai::FilePath& path) {
  // A chain of links no rewrite could follow left no backup either.
  const std::optional<std::string> target = presetFileThroughLinks(path.GetFullPath());
  return target ? restoreBackupOf(*target) : kNoErr;
}

AIErr updateBlockData(const ai::FilePath& path, const char* text, PresetIndex index, const short* indices,
                      short count) {
  return rewriteThroughBackup(path, [&](PresetFileScanner& scan, PresetFileWriter& writer, const std::string&) {
    bool replaced = false;
    while (!scan.atEnd()) {
      const long long block = scan.block();
      bool keep = true;
      if (text) {
        keep = block != index + 2;
        replaced = replaced || !keep;
      } else if (block >= 2 && indices)
        keep =
            std::none_of(indices, indices + std::max<short>(count, 0), [&](short user) { return block == user + 2; });
      if (text && !keep) writer.put(text, std::strlen(text));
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
  return rewriteThroughBackup(path, [&](PresetFileScanner& scan, PresetFileWriter& writer, const std::string& backup) {
    // The moved preset is copied from the backup as every kept block is, byte
    // for byte whatever it holds, through a second reader standing on it.
    PresetFileReader again = openPresetFileForReading(backup);
    if (!again) return kPresetOpenErr;
    PresetFileScanner movedBlock(again.get());
    if (!movedBlock.findBlock(static_cast<long long>(moved) + 2))
      return movedBlock.failed() ? kPresetFileErr : kPresetEndOfFileErr;
    long long written = 0;
    bool placed = false;
    auto place = [&] {
      movedBlock.takeBlock(putTo(writer));
      placed = true;
      ++written;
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
      if (!placed && written == target) place();
      scan.takeBlock(putTo(writer));
      ++written;
    }
    if (!placed) place();
    return movedBlock.failed() ? kPresetFileErr : kNoErr;
  });
}
