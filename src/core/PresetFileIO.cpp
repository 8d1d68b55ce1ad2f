#include "PresetFileIO.h"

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
