// The framework's text: UTF-8, owned by value.
#pragma once
#include <string>

namespace ai {

class UnicodeString {
 public:
  UnicodeString() = default;
  explicit UnicodeString(const char* utf8) : utf8_(utf8 ? utf8 : "") {}

  bool empty() const { return utf8_.empty(); }
  const std::string& as_UTF8() const { return utf8_; }

 private:
  std::string utf8_;
};

}  // namespace ai
