// What the document file's fuzz targets share: the plug-in class their
// documents may name, and what reading gives, its error short and free of
// control bytes whatever the file holds.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "docfile/DocumentFile.h"

namespace documentfuzz {

inline AIPluginGroupHandle const kRing = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
inline const kxhost::PluginClassNames kClasses = {
    [](AIPluginGroupHandle g) { return std::string(g == kRing ? "Ring" : ""); },
    [](const std::string& name) { return name == "Ring" ? kRing : nullptr; }};

inline constexpr std::string_view kRefused = "refused: ";

// The document read saved again, or the reader's error after kRefused.
template <typename Read>
std::string outcome(Read read) {
  try {
    return kxhost::documentFile(*read(), kClasses);
  } catch (const kxhost::DocumentFileError& e) {
    const std::string_view what = e.what();
    if (what.size() > 256) __builtin_trap();
    for (const char c : what)
      if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
    return std::string(kRefused) + std::string(what);
  }
}

}  // namespace documentfuzz
