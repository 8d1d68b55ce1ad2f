// A titled box that groups controls (its subviews).
#pragma once
#include <string>

#include "View.h"

namespace appkit {

class Box : public View {
 public:
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

 private:
  std::string title_;
};

}  // namespace appkit
