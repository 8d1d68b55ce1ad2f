#include "PresetFileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

PresetFileWriteFunction presetFileWrite = [](const void* bytes, size_t size, std::FILE* file) {
  return std::fwrite(bytes, 1, size, file);
};

bool writePresetBytes(std::FILE* file, const void* bytes, size_t size) {
  return size == 0 || presetFileWrite(bytes, size, file) == size;
}

bool PresetFileWriter::flush() {
  if (ok_) ok_ = writePresetBytes(file_, buffer_, used_);
  used_ = 0;
  return ok_;
}

bool presetFilesSynced = true;

bool syncPresetFile(std::FILE* file) {
  return std::fflush(file) == 0 && (!presetFilesSynced || ::fsync(::fileno(file)) == 0);
}

bool syncPresetFolderOf(const std::string& file) {
  if (!presetFilesSynced) return true;
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  // A file system that keeps no such record answers EINVAL: nothing to wait for.
  const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
  return ::close(folder) == 0 && synced;
}
