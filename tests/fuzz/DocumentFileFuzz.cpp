// The document file reader on arbitrary bytes: it reads a document whole or
// throws its one error, short and free of control bytes whatever the file
// holds; whatever it reads saves again and reads back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "DocumentFuzz.h"

using documentfuzz::kClasses;
using documentfuzz::kRefused;
using documentfuzz::outcome;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string saved = outcome([&] { return kxhost::readDocumentFile(bytes, kClasses); });
  if (saved.starts_with(kRefused)) return 0;
  const std::string again = outcome([&] { return kxhost::readDocumentFile(saved, kClasses); });
  if (!again.starts_with(kRefused) && again != saved) __builtin_trap();
  return 0;
}
