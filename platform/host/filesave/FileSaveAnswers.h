// What the jobs of a save share above the system: the answers they give, the
// locks' deadline, how far they flush. Used by the save's own files alone,
// and by the home's write check for its fresh names.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>

#include "FileSaveKinds.h"
#include "FileSaveLock.h"

namespace kxhost::filesave {

// Fresh names a save tries where something else holds its own.
inline constexpr int kFreshNames = 8;
// The random bytes of a fresh name.
inline constexpr size_t kFreshBytes = 8;

// The system's reason for error, as a save answers it.
SaveAnswer failed(int error);
// How long a wait lasted, as a reason says it ("200 ms").
std::string lasting(std::chrono::milliseconds wait);
// How long a wait that came to nothing lasted, as a reason says it.
std::string waitedFor(std::chrono::milliseconds wait);
// The reason a save or an open waited for a lock in vain.
std::string lockedReason(const SaveOptions& options);
// failed, or the lock waited for in vain.
SaveAnswer failedOrBusy(int error, const SaveOptions& options);

Locking lockingOf(const SaveOptions& options);
bool durable(const SaveOptions& options);
void addWarning(SaveAnswer& answer, const std::string& warning);

std::filesystem::path folderOf(const std::filesystem::path& file);

}  // namespace kxhost::filesave
