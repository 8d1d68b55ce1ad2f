// The document file read as an open reads it, from a file a chunk at a time:
// the input's first byte is the size of the chunks (0 the default size), the
// rest the file, which gives the document, or the error, that the same bytes
// give in memory, wherever its lines and elements fall against the chunks.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "DocumentFuzz.h"

namespace {

using documentfuzz::kClasses;
using documentfuzz::outcome;

// The file each input is written to, in a folder of the run's own that goes
// with it.
const std::filesystem::path& inputFile() {
  static const std::filesystem::path file = [] {
    static std::string folder = (std::filesystem::temp_directory_path() / "kxfuzz-document-XXXXXX").string();
    if (!::mkdtemp(folder.data())) __builtin_trap();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return std::filesystem::path(folder) / "input.svg";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t readBytes = data[0] ? data[0] : kxhost::kDocumentReadBytes;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::ofstream(inputFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  if (outcome([&] { return kxhost::loadDocumentFile(inputFile(), kClasses, readBytes); }) !=
      outcome([&] { return kxhost::readDocumentFile(bytes, kClasses); }))
    __builtin_trap();
  return 0;
}
