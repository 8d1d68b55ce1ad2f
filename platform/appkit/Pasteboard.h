// Named pasteboards: typed data put on them by one party and read by another
// (the drag pasteboard carries what is dragged).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace appkit {

class Pasteboard {
 public:
  static Pasteboard& named(const std::string& name);
  static Pasteboard& drag() { return named("drag"); }
  // Empties every pasteboard.
  static void clearAll();

  // Empties the pasteboard and declares the types that will be put on it.
  void declareTypes(std::vector<std::string> types);
  // False for a type not declared.
  bool setData(std::string data, std::string_view type);
  std::optional<std::string> dataForType(std::string_view type) const;
  const std::vector<std::string>& types() const { return types_; }
  long changeCount() const { return changeCount_; }

 private:
  std::vector<std::string> types_;
  std::vector<std::pair<std::string, std::string>> data_;
  long changeCount_ = 0;
};

}  // namespace appkit
