// A named image of a given size. Pixels are not modelled: an image is what a
// bundle resource of that name gives, and its size.
#pragma once
#include <string>

#include "Geometry.h"

namespace appkit {

class Image {
 public:
  Image(std::string name, Size size) : name_(std::move(name)), size_(size) {}
  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }

 private:
  std::string name_;
  Size size_;
};

}  // namespace appkit
