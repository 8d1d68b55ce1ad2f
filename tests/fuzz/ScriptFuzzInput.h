// Script text for the script fuzz targets: bytes taken as a script only when
// every file it could name lies in the folder it runs in (no separator, no
// parent) and its work is bounded (a few lines, no drag of many steps).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline std::optional<std::string> fuzzScript(const uint8_t* data, size_t size) {
  constexpr size_t kMaxBytes = 4096;
  constexpr long kMaxLines = 64;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (size > kMaxBytes || std::count(text.begin(), text.end(), '\n') > kMaxLines) return std::nullopt;
  for (std::string_view banned : {"/", "\\", "..", "steps"})
    if (text.find(banned) != std::string_view::npos) return std::nullopt;
  return std::string(text);
}
