// The document file reader on arbitrary bytes: it reads a document whole or
// throws its one error, short and free of control bytes whatever the file
// holds; whatever it reads saves again and reads back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "docfile/DocumentFile.h"

namespace {

AIPluginGroupHandle const kRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
const kxhost::PluginClassNames kClasses = {
    [](AIPluginGroupHandle g) { return std::string(g == kRing ? "Ring" : ""); },
    [](const std::string& name) { return name == "Ring" ? kRing : nullptr; }};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    auto document = kxhost::readDocumentFile({reinterpret_cast<const char*>(data), size}, kClasses);
    const std::string saved = kxhost::documentFile(*document, kClasses);
    if (kxhost::documentFile(*kxhost::readDocumentFile(saved, kClasses), kClasses) != saved) __builtin_trap();
  } catch (const kxhost::DocumentFileError& e) {
    const std::string_view what = e.what();
    if (what.size() > 256) __builtin_trap();
    for (const char c : what)
      if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
  }
  return 0;
}
