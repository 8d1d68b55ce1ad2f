/*
 * Lets the user choose a folder, checks the preset file in it, and copies listed presets between
 * that file and the feature's own. The path chosen goes either through
 * preProcess_importPresetData, whose specs importPresetData works from, or directly to
 * exportPresetData, which tests the target again. Both directions end in appendBlocksOf.
 * checkPresetFile leaves the encoding of the file it checked in g->presetFileEncoding, so each use
 * of that value has to follow the check of the file it is meant for.
 */
#include "PresetImportExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "AICharacterEncoding.h"
#include "KALDORIX4Globals.h"
#include "PresetAppend.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFileIO.h"
#include "PresetFolders.h"
#include "framework/Suites.h"

namespace {

constexpr size_t kFolderCapacity = 4096;

// The length is bounded, so a name that fills all kPresetFileNameLength bytes without a terminator
// is still read correctly.
std::string boundedName(const char* fileName) {
  return std::string(fileName, strnlen(fileName, kPresetFileNameLength));
}

// The same file, also when reached through another spelling of its path.
bool sameFile(const ai::FilePath& a, const ai::FilePath& b) {
  std::error_code ec;
  const bool same = std::filesystem::equivalent(a.path(), b.path(), ec);
  // equivalent sets an error when, for one, neither file exists; the paths are then compared as
  // text, where /a/./b and /a/b count as the same.
  return ec ? a.path().lexically_normal() == b.path().lexically_normal() : same;
}

bool hasInnerName(const ai::FilePath& path, const char* fileName) {
  char inner[kPresetFileNameLength + 1];
  return getInnerPresetFileName(path, inner) == kNoErr && boundedName(fileName) == inner;
}

// The longest path that fits has 1024 bytes, its terminator taking the last of 1025. A longer one
// gives false and leaves out untouched, never a cut path that could name another file.
bool copyPath(char (&out)[kImportPathSize], const ai::FilePath& path) {
  const std::string text = path.GetFullPath();
  if (text.size() >= sizeof out) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

// '!oPn' where what stands at the export target's name is refused by the
// rule on shared folders or the system (openPresetFile), or is no file (a
// pipe, a folder, a device), why then saying so; a missing file is left to
// the check that follows.
[[nodiscard]] AIErr refusedTarget(const ai::FilePath& target, std::string& why) {
  const int fd = openPresetFile(target.GetFullPath(), O_RDONLY, &why);
  if (fd < 0) {
    // errno still belongs to the failed open here, so nothing that may change it can come between.
    if (errno == ENOENT) why.clear();
    return why.empty() ? kNoErr : kPresetOpenErr;
  }
  struct stat info {};
  // A failed fstat counts as a file: only what is known to be something else is refused.
  const bool file = ::fstat(fd, &info) != 0 || S_ISREG(info.st_mode);
  ::close(fd);
  if (file) return kNoErr;
  const char* what = S_ISFIFO(info.st_mode) ? "' is a pipe" : S_ISDIR(info.st_mode) ? "' is a folder" : "' is a device";
  why = std::string("'").append(target.GetFullPath()).append(what).append(", not a preset file: nothing is written");
  return kPresetOpenErr;
}

[[nodiscard]] AIErr chooseFile(ai::FilePath& path, const char* fileName, bool import, std::string& why) {
  char folder[kFolderCapacity];
  const std::string start = g->lastPresetFolder.GetFullPath();
  AIErr err = sAIFolderDialog->ChooseFolder(import ? kImportFolderTitle : kExportFolderTitle, start.c_str(), folder,
                                            sizeof folder);
  if (err == kCanceledErr) return kFolderChoiceCancelledErr;
  if (err) return err;
  // Stored before the checks, so the next dialog starts here even when the target is then refused.
  g->lastPresetFolder = ai::FilePath(folder);
  std::string file = folder;
  // A folder of "/" already ends in a slash and gets no second one.
  if (file.empty() || file.back() != '/') file += '/';
  path = ai::FilePath(file + boundedName(fileName));
  // An import's file is checked later, in preProcess_importPresetData.
  if (import) return kNoErr;
  if (AIErr refused = refusedTarget(path, why)) return refused;
  if (AIErr check = checkPresetFile(path)) return check;
  // Reads the encoding that checkPresetFile has just set for the target.
  return g->presetFileEncoding == kAIUTF8CharacterEncoding ? kNoErr : kOlderExportTargetErr;
}

}  // namespace

AIErr selectImportExportFile(SPPluginRef, ai::FilePath& path, const char* fileName, bool import) {
  std::string why;
  const AIErr err = chooseFile(path, fileName, import, why);
  if (err != kFolderChoiceCancelledErr) reportPresetError(err, why);
  return err;
}

AIErr preProcess_importPresetData(ImportFileSpecs& specs, const ai::FilePath& path, const char* fileName,
                                  short freeCount) {
  if (checkPresetFile(path)) return kBadImportFileErr;
  ai::FilePath own;
  getPresetFileSpec(nullptr, fileName, own);
  if (sameFile(path, own)) return kSamePresetFileErr;
  if (!hasInnerName(path, fileName)) return kBadImportFileErr;
  if (!copyPath(specs.src, path)) return kBadImportFileErr;
  // Fails with another code than the line before, since the path that does not fit is the own
  // file's, not the chosen one's. specs.src is filled by then, so specs count only after kNoErr.
  if (!copyPath(specs.dst, own)) return kPresetFileErr;
  specs.srcVersion = kImportSourceVersion;
  specs.importMax = freeCount;
  return kNoErr;
}

AIErr exportPresetData(SPPluginRef plugin, const ai::FilePath& target, const char* fileName, const short* indices,
                       short count, std::string* refusal) {
  ai::FilePath own;
  getPresetFileSpec(plugin, fileName, own);
  if (sameFile(target, own)) return kSamePresetFileErr;
  std::string why;
  const AIErr refused = refusedTarget(target, why);
  // Assigned also when nothing was refused, which clears a text left from an earlier call.
  if (refusal) *refusal = why;
  if (refused) return refused;
  if (!hasInnerName(target, fileName)) return kBadExportFileErr;
  if (AIErr err = checkPresetFile(own)) return err;
  return appendBlocksOf(target, own, indices, count,
                        {.fromShiftJIS = false, .endAtMissing = false, .target = PresetAppendTarget::chosen}, refusal);
}

AIErr importPresetData(const ImportFileSpecs& specs, const short* indices, short count) {
  const ai::FilePath source(specs.src);
  // Needed for more than validity: it sets the encoding read next to the source's, whatever file
  // was checked since the import was accepted.
  if (AIErr err = checkPresetFile(source)) return err;
  const bool shiftJIS = g->presetFileEncoding == kAIJapaneseCharacterEncoding;
  return appendBlocksOf(ai::FilePath(specs.dst), source, indices, count,
                        {.fromShiftJIS = shiftJIS, .endAtMissing = true, .target = PresetAppendTarget::home});
}
