#include "FileSaveAnswers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kxhost::filesave {

namespace fs = std::filesystem;

SaveAnswer failed(int error) {
  const bool notFound = error == ENOENT || error == ENOTDIR || error == EISDIR;
  return {notFound ? kFileNotFoundErr : kIOErr, std::strerror(error)};
}

std::string lockedReason(const SaveOptions& options) {
  return "the file is locked by another save or program (waited " + std::to_string(options.lockWait.count()) +
         " ms for it)";
}

SaveAnswer failedOrBusy(int error, const SaveOptions& options) {
  return error == EWOULDBLOCK ? SaveAnswer{kIOErr, lockedReason(options) + "; nothing is written"} : failed(error);
}

Locking lockingOf(const SaveOptions& options) { return {std::chrono::steady_clock::now() + options.lockWait}; }

bool durable(const SaveOptions& options) { return options.durability == Durability::flushed; }

void addWarning(SaveAnswer& answer, const std::string& warning) {
  answer.warning += (answer.warning.empty() ? "" : "; ") + warning;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  int error = 0;
  off_t offset = 0;
  const bool startsTheDisk = durable(options);
  TextOut out(
      [fd, &error, &offset, startsTheDisk, &options](std::string_view chunk) {
        if ((error = writtenAll(fd, chunk.data(), chunk.size(), options.lockWait))) return false;
        // The disk starts on each chunk as it is written, so that the flush at
        // the end has little left to wait for; where it cannot, the flush does
        // it all and answers any failure.
        if (startsTheDisk) ::sync_file_range(fd, offset, off_t(chunk.size()), SYNC_FILE_RANGE_WRITE);
        offset += off_t(chunk.size());
        return true;
      },
      options.maxBytes);
  write(out);
  if (out.finish()) return {};
  if (!out.refusal().empty()) return {kIOErr, out.refusal()};
  if (error) return failed(error);
  return {kIOErr, std::string(options.tooLarge) + " (it reached " + std::to_string(out.bytesPastBound()) +
                      " bytes, past the bound of " + std::to_string(options.maxBytes) + ")"};
}

}  // namespace kxhost::filesave
