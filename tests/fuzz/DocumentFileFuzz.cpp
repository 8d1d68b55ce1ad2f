// The document file reader on arbitrary bytes: it reads a document whole or
// throws its one error, short and free of control bytes whatever the file
// holds; whatever it reads saves again and reads back. The same bytes read
// from a file, as an open reads them a chunk at a time (of one byte, a few,
// and the default size), give what they give in memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "docfile/DocumentFile.h"

namespace {

AIPluginGroupHandle const kRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
const kxhost::PluginClassNames kClasses = {
    [](AIPluginGroupHandle g) { return std::string(g == kRing ? "Ring" : ""); },
    [](const std::string& name) { return name == "Ring" ? kRing : nullptr; }};

constexpr std::string_view kRefused = "refused: ";

// What reading gives: the document saved again, or the reader's error.
template <typename Read>
std::string outcome(Read read) {
  try {
    return kxhost::documentFile(*read(), kClasses);
  } catch (const kxhost::DocumentFileError& e) {
    const std::string_view what = e.what();
    if (what.size() > 256) __builtin_trap();
    for (const char c : what)
      if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
    return std::string(kRefused) + std::string(what);
  }
}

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
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string inMemory = outcome([&] { return kxhost::readDocumentFile(bytes, kClasses); });
  if (!inMemory.starts_with(kRefused)) {
    const std::string again = outcome([&] { return kxhost::readDocumentFile(inMemory, kClasses); });
    if (!again.starts_with(kRefused) && again != inMemory) __builtin_trap();
  }
  std::ofstream(inputFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(size));
  for (const size_t readBytes : {size_t(1), size_t(7), kxhost::kDocumentReadBytes})
    if (outcome([&] { return kxhost::loadDocumentFile(inputFile(), kClasses, readBytes); }) != inMemory) __builtin_trap();
  return 0;
}
