// A line of a script that cannot be carried out.
#pragma once
#include <stdexcept>
#include <string>

namespace kxscript {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kxscript
