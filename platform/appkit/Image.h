// An image and its size. Pixels are not modelled: an image is what a bundle
// resource of that name gives, or what PNG bytes give (their size, and the
// bytes, so that it can be told which data made it).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"

namespace appkit {

class Image {
 public:
  Image(std::string name, Size size) : name_(std::move(name)), size_(size) {}
  // None when the bytes are no complete PNG (see PNGData.h).
  static std::shared_ptr<Image> fromPNGData(const uint8_t* bytes, size_t length);

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  // The PNG bytes the image was made from; empty for a named image.
  const std::vector<uint8_t>& data() const { return data_; }

 private:
  std::string name_;
  Size size_;
  std::vector<uint8_t> data_;
};

}  // namespace appkit
