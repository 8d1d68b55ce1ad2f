/*
 * Turns errno values and a save's options into the answers, reasons and deadlines its steps share.
 * The wording of a wait is built in layers: lasting within waitedFor, within lockedReason, which
 * failedOrBusy uses for EWOULDBLOCK alone.
 */
#include "FileSaveAnswers.h"

#include <cerrno>
#include <cstring>

namespace kxhost::filesave {

namespace fs = std::filesystem;

SaveAnswer failed(int error) {
  const bool notFound = error == ENOENT || error == ENOTDIR || error == EISDIR;
  return {notFound ? kFileNotFoundErr : kIOErr, std::strerror(error)};
}

std::string lasting(std::chrono::milliseconds wait) { return std::to_string(wait.count()) + " ms"; }

std::string waitedFor(std::chrono::milliseconds wait) { return "(waited " + lasting(wait) + " for it)"; }

std::string lockedReason(const SaveOptions& options) {
  return "the file is locked by another save or program " + waitedFor(options.lockWait);
}

SaveAnswer failedOrBusy(int error, const SaveOptions& options) {
  return error == EWOULDBLOCK ? SaveAnswer{kIOErr, lockedReason(options) + "; nothing is written"} : failed(error);
}

// The deadline counts from this call, on the steady clock, so a change of the system's time does
// not move it.
Locking lockingOf(const SaveOptions& options) { return {std::chrono::steady_clock::now() + options.lockWait}; }

bool durable(const SaveOptions& options) { return options.durability == Durability::flushed; }

void addWarning(SaveAnswer& answer, const std::string& warning) {
  answer.warning += (answer.warning.empty() ? "" : "; ") + warning;
}

// A bare name such as "a.txt" has no parent path, and an empty path opens no folder.
fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

}  // namespace kxhost::filesave
