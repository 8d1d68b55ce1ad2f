// The PNG reader of the toolkit's images on arbitrary bytes, held in a heap
// block of exactly their size so that any read past them is caught.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "appkit/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bytes = std::make_unique<uint8_t[]>(size);
  if (size) std::memcpy(bytes.get(), data, size);
  std::shared_ptr<appkit::Image> image = appkit::Image::fromPNGData(bytes.get(), size);
  if (image && (image->size().width <= 0 || image->size().height <= 0)) __builtin_trap();
  return 0;
}
