/*
 * Makes a nameless image from PNG bytes and copies them, so the caller may release its buffer
 * afterwards.
 */
#include "Image.h"

#include "PNGData.h"

namespace appkit {

std::shared_ptr<Image> Image::fromPNGData(const uint8_t* bytes, size_t length) {
  const std::optional<Size> size = pngSize(bytes, length);
  if (!size) return nullptr;
  auto image = std::make_shared<Image>(std::string(), *size);
  image->data_.assign(bytes, bytes + length);
  return image;
}

}  // namespace appkit
